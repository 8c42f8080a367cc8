// Arbitrary data that program code attaches to a control; the control owns and deletes it.
#pragma once

namespace ui {

class UserDataBase {
 public:
  virtual ~UserDataBase() = default;
};

}  // namespace ui
