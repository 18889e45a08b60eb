#include "graphics/load_picture.h"

#include "core/editor.h"

void loadPicture(Editor&) {}
