#pragma once

// Registers the kit's widget factories with the layout reader, so that layouts build the kit's widgets in place of
// the platform's own ("Button", "Label", "LabelBMFont" and the rest). Registering again changes nothing.
void registerKitWidgets();
