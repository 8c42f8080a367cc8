// Makes every drawing object of the UI framework; the caller owns what it returns.
#pragma once

#include <memory>

#include "platform/gdi/gdi_types.h"

namespace ui {

class IBitmap;
class IBrush;
class IMatrix;
class IPath;
class IPen;
class IRenderContext;
class ITextEffect;

class IRenderFactory {
 public:
  virtual ~IRenderFactory() = default;

  virtual std::unique_ptr<IPen> CreatePen(DWORD color, int width = 1) = 0;
  // A texture brush tiled with a copy of the bitmap.
  virtual std::unique_ptr<IBrush> CreateBrush(HBITMAP bitmap) = 0;
  virtual std::unique_ptr<IBrush> CreateBrush(DWORD color) = 0;
  virtual std::unique_ptr<IMatrix> CreateMatrix() = 0;
  virtual std::unique_ptr<IPath> CreatePath() = 0;
  virtual std::unique_ptr<IBitmap> CreateBitmap() = 0;
  virtual std::unique_ptr<IRenderContext> CreateRenderContext() = 0;
  virtual std::unique_ptr<ITextEffect> CreateTextEffect() = 0;
};

}  // namespace ui
