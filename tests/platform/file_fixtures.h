#pragma once

// Small helpers of the file tests: files written and read back plainly, the names in a folder, the
// message of a FileError.

#include "platform/app_error.h"
#include "platform/file_path.h"
#include "temp_folder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace fs = std::filesystem;

inline FilePath pathIn(const TempFolder& folder, const std::string& name)
{
    return {"C://VELK//" + name, folder / name};
}

inline void writePlain(const fs::path& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary) << content;
}

inline std::string readPlain(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::set<std::string> namesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

inline std::string messageOf(const auto& action)
{
    try {
        action();
    } catch (const FileError& error) {
        return error.what();
    }
    return "no FileError";
}
