/*
 * Both entry readers ignore their arguments: readDigits gives 0, readText an empty string.
 */
#include "chart/entry_fields.h"

#include "core/editor.h"

int readDigits(Editor&, int) { return 0; }
std::string readText(Editor&, int) { return {}; }
