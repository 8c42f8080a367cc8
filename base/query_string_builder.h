// Builds a URL query string of name=value pairs joined by "&". Values are percent-encoded so
// that outside text (a processor name, a device id) can never add or alter parameters.
#pragma once

#include <string>
#include <string_view>

class QueryStringBuilder {
 public:
  // Appends name=value; the name is a fixed text of the caller and is taken as it is.
  void Add(std::string_view name, std::string_view value);

  const std::string& Text() const { return text_; }

  // Every byte but the unreserved ASCII letters, digits and "-._~" becomes %XX.
  static std::string Encode(std::string_view value);

 private:
  std::string text_;
};
