// The texts of the current language by string id (keys begin with "STRING_" by convention),
// loaded from a language file, with replacement texts that the channel configuration supplies.
// Loads happen on the UI thread; lookups may come from any thread.
#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace ui {

class LangStringTable {
 public:
  static LangStringTable& GetInstance();

  // Both loads first empty the texts and the overrides. A file that cannot be opened leaves
  // the table empty and gives false.
  bool LoadFromFile(const std::wstring& path);
  // The whole language file, read elsewhere (an archive entry); the caller keeps the block.
  bool LoadFromMemory(const void* data, size_t size);

  // The text of an id, its override when one is set; "\r" and "\n" written as two characters
  // become real line breaks. An id that the language file does not hold gives an empty text,
  // even when an override exists for it.
  std::wstring GetText(const std::wstring& id) const;
  std::string GetTextUtf8(const std::string& id) const;

  // Inserts or replaces the replacement text of an id.
  void SetOverride(const std::wstring& id, const std::wstring& text);

 private:
  using TextMap = std::map<std::wstring, std::wstring>;

  LangStringTable() = default;
  // Parses trimmed, non-empty lines into a text map and installs it, with no overrides.
  void Install(const std::vector<std::wstring>& lines);
  // The raw text of an id, or false when the language file does not hold it.
  bool Lookup(const std::wstring& id, std::wstring& text) const;

  mutable std::mutex lock_;
  TextMap texts_;      // guarded by lock_; the language file's entries
  TextMap overrides_;  // guarded by lock_; replacement texts by id
};

}  // namespace ui
