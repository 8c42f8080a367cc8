// A list of borrowed observer pointers that stays valid while it notifies: observers may be
// added or removed from inside a notification. Used on one thread only.
#pragma once

#include <algorithm>
#include <vector>

namespace base {

template <typename Observer>
class ObserverList {
 public:
  void AddObserver(Observer* observer) { observers_.push_back(observer); }

  // During a notification the entry is only cleared, and swept once the outermost
  // notification has ended.
  void RemoveObserver(Observer* observer) {
    auto it = std::find(observers_.begin(), observers_.end(), observer);
    if (it == observers_.end()) return;
    *it = nullptr;
    SweepRemoved();
  }

  // Calls the function with every observer in order, reaching those added meanwhile.
  template <typename Function>
  void Notify(Function function) {
    ++depth_;
    for (size_t i = 0; i < observers_.size(); ++i) {
      if (Observer* observer = observers_[i]) function(*observer);
    }
    --depth_;
    if (depth_ < 1) SweepRemoved();
  }

  bool empty() const {
    return std::none_of(observers_.begin(), observers_.end(), [](Observer* o) { return o; });
  }

 private:
  void SweepRemoved() {
    if (depth_ == 0) std::erase(observers_, nullptr);
  }

  std::vector<Observer*> observers_;
  int depth_ = 0;
};

}  // namespace base
