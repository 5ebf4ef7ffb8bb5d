#pragma once

class QLineEdit;

// What the user types into the box turns into capitals; text placed by the
// program is shown as stored.
void maiusculas(QLineEdit *campo);
