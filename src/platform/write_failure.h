#pragma once

#include <string>
#include <string_view>

/**
 * @brief The message for a failed write of a result file, its program path written in the messages' own
 * way: " ERROR ON WRITING c:velk\koldar\an.txt" for "C://VELK//KOLDAR//an.txt".
 */
std::string writeFailureMessage(std::string_view programPath);
