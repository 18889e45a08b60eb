#pragma once
#include <string>
#include <string_view>

class FileServices;

// The file on disk for a picture name as typed (code-page-437 codes, ".IMG"
// already added): the same name in UTF-8, the spelling of names on disk.
// When no file has exactly that spelling but one picture file has it with
// other capitals, that file is meant, as where these pictures come from; with
// several such files, or none, the name stays as typed (and a new file is
// created so).
std::string pictureFileName(FileServices& files, std::string_view typed);

// A name on disk as the title screen shows it: its code-page-437 codes, "?"
// for a character the code page lacks.
std::string shownFileName(std::string_view name);
