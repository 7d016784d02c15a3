#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/**
 * @brief A file as the program names it (`shown`, e.g. "C://VELK//F.txt"), where it really is on this
 * machine (`native`), and for a path on drive C: which folder stands for that drive and why. Messages
 * name the real place, through fileMessage.
 */
struct FilePath {
    std::string shown;
    std::filesystem::path native;
    std::string driveNote = {};
};

/**
 * @brief The text of a file error: `<what> "<native path>". <reason>`, then the drive note, so the user
 * reads where the file really is and how to choose another drive folder.
 */
std::string fileMessage(std::string_view what, const FilePath& file, std::string_view reason);
