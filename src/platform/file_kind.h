#pragma once

#include <string>

#include <sys/types.h>

/**
 * @brief For a file mode that is not a regular file, the reason a message gives for refusing it
 * ("It is a named pipe, not a regular file"); empty for a regular file.
 */
std::string notRegularFileReason(mode_t mode);
