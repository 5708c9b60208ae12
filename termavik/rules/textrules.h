#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Text rules of the exchange, locale-free ("." only, whatever the user's locale).
// A number: optional sign, digits with an optional "." fraction, optional
// exponent; an integer: optionally signed digits. Blanks and tabs around allowed.
std::optional<double> ParseNumber(std::string_view text);
std::optional<std::int32_t> ParseInteger(std::string_view text);
// General notation with up to 15 significant digits (0.2, 120, 1e+20).
std::string FormatGeneral(double value);

// The three standard messages of a refused field.
std::string NumberMessage();
std::string IntegerMessage();
std::string RangeMessage(const std::string& low, const std::string& high);
