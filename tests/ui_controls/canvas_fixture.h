// Painting tests: a transparent render context of the framework's render factory that
// controls paint into, over a started skin folder, read back pixel by pixel.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "tests/ui_window/skin_folder_fixture.h"
#include "ui/render/i_render_context.h"
#include "ui/render/i_render_factory.h"
#include "ui/window/global_resources.h"

class CanvasFixture : public SkinFolderFixture {
 protected:
  CanvasFixture(int width, int height) : width_(width), height_(height) {}

  void SetUp() override {
    SkinFolderFixture::SetUp();
    Start();
    canvas_ = ui::GlobalResources::GetRenderFactory()->CreateRenderContext();
    canvas_->Resize(width_, height_, true);
    canvas_->Clear();
  }
  void TearDown() override {
    canvas_.reset();
    SkinFolderFixture::TearDown();
  }
  // Premultiplied, as 0xAARRGGBB.
  uint32_t Pixel(int x, int y) const {
    uint32_t pixel = 0;
    std::memcpy(&pixel, canvas_->GetBits() + (y * canvas_->GetWidth() + x) * 4, 4);
    return pixel;
  }

  std::unique_ptr<ui::IRenderContext> canvas_;

 private:
  int width_;
  int height_;
};
