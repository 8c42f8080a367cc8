/*
 * Starts the name search at this page, for the typed FindPageControl.
 */
#include "forms/tab_asset.h"

#include "forms/find_named_control.h"

namespace MainComponents {

ui::Control* TabAsset::FindNamed(const std::wstring& name) { return FindNamedControl(*this, name); }

}  // namespace MainComponents
