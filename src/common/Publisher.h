#pragma once
// The publisher of the program, as the home menu, the about and the credits windows name it, and
// as the documents the program writes give their author.
#include <QString>

namespace Publisher {

inline const QString Name = QStringLiteral("Studio Aurora Software");
inline const QString WebAddress = QStringLiteral("https://www.studioaurora-software.it");
inline const QString Email = QStringLiteral("info@studioaurora-software.it");

}  // namespace Publisher
