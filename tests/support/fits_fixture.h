#pragma once

#include <string>
#include <string_view>
#include <vector>

/**
 * @brief Small FITS files written card by card, so a test can hold exactly the header it needs,
 * including headers no careful writer would make.
 */
namespace fitsfixture {

/** @brief One 80-character card: strings (starting with ') from column 11, other values ending in column 30.
 */
std::string card(std::string_view key, std::string_view value);
/** @brief Cards, END and blanks up to a whole block. */
std::string header(const std::vector<std::string>& cards);
/** @brief Big-endian doubles, zero bytes up to a whole block. */
std::string doubles(const std::vector<double>& values);

/** @brief A primary 1-D image of doubles with the extra cards after NAXIS1. */
std::string image(const std::vector<double>& y, const std::vector<std::string>& cards = {});
/** @brief A primary header without data (NAXIS = 0), with the extra cards. */
std::string emptyPrimary(const std::vector<std::string>& cards = {});
/** @brief An IMAGE extension of doubles with the extra cards (EXTNAME and the like). */
std::string imageExtension(const std::vector<double>& values, const std::vector<std::string>& cards = {});
/** @brief A BINTABLE extension of scalar double columns, one row a point. */
std::string table(const std::vector<std::string>& names, const std::vector<std::vector<double>>& columns,
                  const std::vector<std::string>& cards = {});

} // namespace fitsfixture
