#pragma once
// What assistive tools read of a drop-down. Qt names a drop-down on Linux by the item it shows,
// so a screen reader announced the hour box as "00"; here a drop-down is named by its accessible
// name or, without one, by its label less the closing colon ("Ore"), and the item it shows is its
// value. The list and the edit box stay its children, and it opens its list on request.

// Puts the naming above in place for every drop-down of the program; the first drop-down made
// calls it, later calls do nothing.
void nameDropDownsByTheirLabels();
