/*
 * Appends the game folder's name to a parent path: "D:\Games" splits into two pieces and gets a
 * separator.
 */
#include "forms/install_folder.h"

#include <vector>

#include "base/text_util.h"

std::wstring ComposeInstallFolder(const std::wstring& parent) {
  const std::wstring separator = parent.find(L'/') != std::wstring::npos ? L"/" : L"\\";
  std::vector<std::wstring> pieces;
  const bool root = SplitStringW(parent, separator, pieces) == 1;
  return parent + (root ? L"" : separator) + kGameFolderName;
}
