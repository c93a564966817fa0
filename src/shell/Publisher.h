#pragma once
// The publisher's name and addresses live in common/, where every subsystem may read them.
#include "common/Publisher.h"
