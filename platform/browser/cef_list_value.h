// The argument list of a process message: a row of booleans, integers and strings, so that
// it can be serialised for a runtime in another process.
#pragma once

#include <cstddef>
#include <variant>
#include <vector>

#include "platform/browser/cef_types.h"

class CefListValue {
 public:
  using Value = std::variant<std::monostate, bool, int, CefString>;

  size_t GetSize() const { return values_.size(); }
  // Grows the list with empty values when the index lies past its end.
  void SetBool(size_t index, bool value) { Slot(index) = value; }
  void SetInt(size_t index, int value) { Slot(index) = value; }
  void SetString(size_t index, const CefString& value) { Slot(index) = value; }
  // A missing index or a value of another type reads as false, 0 or empty.
  bool GetBool(size_t index) const { return Read<bool>(index, false); }
  int GetInt(size_t index) const { return Read<int>(index, 0); }
  CefString GetString(size_t index) const { return Read<CefString>(index, CefString()); }
  const std::vector<Value>& values() const { return values_; }

 private:
  Value& Slot(size_t index) {
    if (index >= values_.size()) values_.resize(index + 1);
    return values_[index];
  }
  template <typename T>
  T Read(size_t index, T fallback) const {
    if (index >= values_.size()) return fallback;
    const T* value = std::get_if<T>(&values_[index]);
    return value != nullptr ? *value : fallback;
  }

  std::vector<Value> values_;
};
