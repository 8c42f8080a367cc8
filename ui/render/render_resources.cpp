#include "ui/render/render_resources.h"

namespace ui {

namespace {
IRenderResources* installed = nullptr;  // UI thread only
}  // namespace

void SetRenderResources(IRenderResources* resources) { installed = resources; }

IRenderResources* GetRenderResources() { return installed; }

}  // namespace ui
