#pragma once
#include <cstddef>
#include <string>
#include <string_view>

class FileServices;

// A picture name as typed, cut to its stem: up to the first ".", at most
// `length` characters.
std::string nameStem(std::string_view typed, std::size_t length);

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

// A picture kept as UTF-8 text: a name ending in ".txt", in any capitals.
bool isTextPicture(std::string_view name);
