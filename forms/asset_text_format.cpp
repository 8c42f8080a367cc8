/*
 * Builds display texts from raw counts. The progress text uses the size text for both of its
 * amounts, so each picks its own unit.
 */
#include "forms/asset_text_format.h"

#include <algorithm>
#include <array>

#include "base/string_util.h"
#include "base/text_util.h"
#include "ui/resources/lang_string_table.h"

namespace {

constexpr uint64_t kKiB = uint64_t{1} << 10;
constexpr uint64_t kMiB = uint64_t{1} << 20;
constexpr uint64_t kGiB = uint64_t{1} << 30;

}  // namespace

std::wstring FormatSizeText(uint64_t bytes) {
  const float value = static_cast<float>(bytes);
  // The unit is chosen by the exact count, before rounding: 1048575 bytes is still below 1 MiB and
  // shows as "1024.00KB", while 1048576 shows as " 1.00M".
  if (bytes >= kGiB) {
    return ui::StringUtil::Printf(L"%5.2fG", static_cast<double>(value * (1.0f / kGiB)));
  }
  if (bytes >= kMiB) {
    return ui::StringUtil::Printf(L"%5.2fM", static_cast<double>(value * (1.0f / kMiB)));
  }
  return ui::StringUtil::Printf(L"%5.2fKB", static_cast<double>(value * (1.0f / kKiB)));
}

std::wstring FormatProgressText(int64_t done, int64_t total, bool turkish) {
  // Divided as floats, since whole numbers would give 0 until the end. For 300 of 400 the ratio is
  // 0.75 and the text "75.00% ( 0.29KB/ 0.39KB)".
  const float ratio = static_cast<float>(done) / static_cast<float>(total);
  const double percent = static_cast<double>(100.0f * ratio);
  const std::wstring doneText = FormatSizeText(static_cast<uint64_t>(done));
  const std::wstring totalText = FormatSizeText(static_cast<uint64_t>(total));
  return ui::StringUtil::Printf(turkish ? L"%%%5.2f (%ls/%ls)" : L"%5.2f%% (%ls/%ls)", percent,
                                doneText.c_str(), totalText.c_str());
}

std::wstring FormatDurationText(int seconds) {
  std::array<wchar_t, 32> buffer{};
  // Clamped before the cast, because -1 as unsigned would be 4294967295 seconds. A negative result
  // from the formatter gives an empty text.
  if (FormatDuration(static_cast<unsigned>(std::max(seconds, 0)), buffer.data(), buffer.size()) <
      0) {
    return L"";
  }
  return buffer.data();
}

std::wstring FormatCheckCountText(int64_t packed) {
  if (packed == 0) return L"";
  // For 6553625, which is 100 * 65536 + 25, the low half is 25 and the high half 100, giving
  // "(25/100)".
  const auto low = static_cast<int>(packed & 0xFFFF);
  const int32_t high = static_cast<int32_t>(packed) >> 16;
  return ui::StringUtil::Printf(L"(%d/%d)", low, high);
}

std::wstring FormatLanguageText(const std::wstring& id, const std::wstring& value) {
  return ui::StringUtil::SubstitutePlaceholder(ui::LangStringTable::GetInstance().GetText(id),
                                               value);
}
