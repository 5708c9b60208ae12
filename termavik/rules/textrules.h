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
// The shortest text that reads back as exactly `value` (0.1, 120,
// 0.30000000000000004, 1e-07, inf, -0), "." whatever the locale, for data
// that must lose nothing.
std::string FormatRoundTrip(double value);

// The three standard messages of a refused field.
std::string NumberMessage();
std::string IntegerMessage();
std::string RangeMessage(const std::string& low, const std::string& high);

// One field of a dialog's record, as the data exchange reads it: the text
// parsed by the field's grammar and stored, then the stored value held
// against its inclusive bounds. Each step answers the message that refuses
// the field, or nothing; a value out of range stays stored. The desktop
// dialog reads its fields through these, and so does the browser page.
std::optional<std::string> ReadField(std::string_view text, double& field);
std::optional<std::string> ReadField(std::string_view text, std::int32_t& field);
std::optional<std::string> CheckRange(double value, double min, double max);
std::optional<std::string> CheckRange(std::int32_t value, std::int32_t min, std::int32_t max);
// Both steps in one, for a front end without the dialog layer.
template <class T>
std::optional<std::string> ReadField(std::string_view text, T& field, T min, T max) {
    if (std::optional<std::string> refused = ReadField(text, field)) return refused;
    return CheckRange(field, min, max);
}
// The text loading puts into a field's box.
std::string FieldText(double value);
std::string FieldText(std::int32_t value);
