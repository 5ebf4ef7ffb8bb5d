// Assessment code reaching up into the patient window: must not compile.
#include "assessment/Formulas.h"
#include "patient/TfrmPaciente.h"
