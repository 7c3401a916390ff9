/*
 * Watches a directory on a worker thread and calls a callback on the user-interface thread when it
 * changes. Notifier and worker share one TvtShellChangeShared through shared_ptr, so whichever
 * ends last frees it. Settings pass under the global lock, with settingsChanged telling the worker
 * to watch again, and the wake event or a release of the mutex breaks the worker's wait.
 */
#include "shell/win/vtShellChangeNotifier.h"

#include <windows.h>

#include <atomic>
#include <string>

#include "runtime/win/GlobalLock.h"
#include "runtime/win/Thread.h"
#include "win32/HandleCount.h"

namespace folvane {

namespace {

// A kernel handle the live counts know about.
class KernelHandle {
 public:
  explicit KernelHandle(HANDLE h = nullptr) { Reset(h); }
  ~KernelHandle() { Reset(); }
  KernelHandle(const KernelHandle&) = delete;
  KernelHandle& operator=(const KernelHandle&) = delete;
  void Reset(HANDLE h = nullptr) {
    if (h_) {
      CloseHandle(h_);
      HandleCount::Released(HandleKind::File);
    }
    h_ = h;
    if (h_) HandleCount::Created(HandleKind::File);
  }
  HANDLE Get() const { return h_; }

 private:
  HANDLE h_ = nullptr;
};

class ChangeHandle {
 public:
  ChangeHandle() = default;
  ~ChangeHandle() { Reset(); }
  ChangeHandle(const ChangeHandle&) = delete;
  ChangeHandle& operator=(const ChangeHandle&) = delete;
  // Replaces any earlier watch; false when the directory cannot be watched. INVALID_HANDLE_VALUE
  // is never stored, so h_ is null or a live handle.
  bool Register(const std::wstring& dir, bool subTree, unsigned filters) {
    Reset();
    HANDLE h = FindFirstChangeNotificationW(dir.c_str(), subTree ? TRUE : FALSE, filters);
    if (h == INVALID_HANDLE_VALUE) return false;
    h_ = h;
    HandleCount::Created(HandleKind::File);
    return true;
  }
  void Reset() {
    if (!h_) return;
    FindCloseChangeNotification(h_);
    HandleCount::Released(HandleKind::File);
    h_ = nullptr;
  }
  HANDLE Get() const { return h_; }

 private:
  HANDLE h_ = nullptr;
};

}  // namespace

// Settings under the runtime's global lock; the callback is read and
// cleared only on the user-interface thread.
struct TvtShellChangeShared {
  // The mutex is made owned by the user-interface thread; releasing it, and
  // setting the wake event, make the worker look at `terminated` and the
  // settings at once.
  KernelHandle mutex{CreateMutexW(nullptr, TRUE, nullptr)};
  // Auto-reset: one SetEvent ends one wait.
  KernelHandle wake{CreateEventW(nullptr, FALSE, FALSE, nullptr)};
  std::atomic<bool> terminated{false};
  TThreadMethod callback;
  std::wstring directory;
  bool watchSubTree = true;
  unsigned filterBits = 0;
  bool settingsChanged = false;
};

class TvtShellChangeThread : public TThread {
 public:
  explicit TvtShellChangeThread(std::shared_ptr<TvtShellChangeShared> shared)
      : shared_(std::move(shared)) {
    // The thread deletes itself on exit; the notifier keeps only the shared state, never the
    // thread.
    FreeOnTerminate = true;
  }

 protected:
  void Execute() override {
    ChangeHandle change;
    if (!Register(change)) return;
    HANDLE mutex = shared_->mutex.Get();
    while (!shared_->terminated) {
      const HANDLE waits[3] = {change.Get(), mutex, shared_->wake.Get()};
      // The one-second timeout lets terminated be seen even if nothing is signalled.
      const DWORD got = WaitForMultipleObjects(3, waits, FALSE, 1000);
      // A wait that acquired the mutex leaves this thread owning it, so it is released straight
      // away.
      if (got == WAIT_OBJECT_0 + 1 || got == WAIT_ABANDONED_0 + 1) ReleaseMutex(mutex);
      if (shared_->terminated) break;
      if (got == WAIT_OBJECT_0) {
        ReportChange();
        // A change handle stays signalled until re-armed.
        FindNextChangeNotification(change.Get());
      }
      bool changed;
      {
        GlobalLockGuard lock;
        changed = shared_->settingsChanged;
      }
      // New settings replace the watch; a directory that cannot be watched ends the thread.
      if (changed && !Register(change)) return;
    }
  }

 private:
  // The flag is cleared under the same lock PassSettings sets it under, so settings passed during
  // registration raise it again for the next pass.
  bool Register(ChangeHandle& change) {
    GlobalLockGuard lock;
    shared_->settingsChanged = false;
    return change.Register(shared_->directory, shared_->watchSubTree, shared_->filterBits);
  }

  // The lambda keeps its own shared_ptr, so the state outlives the notifier until the call runs; a
  // callback cleared by the destructor makes it do nothing.
  void ReportChange() {
    const std::shared_ptr<TvtShellChangeShared> shared = shared_;
    Synchronize([shared] {
      // Read on the user-interface thread, where the notifier clears it.
      if (TThreadMethod callback = shared->callback) callback();
    });
  }

  std::shared_ptr<TvtShellChangeShared> shared_;
};

TvtShellChangeNotifier::TvtShellChangeNotifier(TComponent* owner) : TComponent(owner) {}

// The callback is cleared first so no queued report calls into a gone owner, settingsChanged so
// the worker skips re-registering, then the worker is woken to see terminated.
TvtShellChangeNotifier::~TvtShellChangeNotifier() {
  if (!shared_) return;
  shared_->callback = nullptr;
  {
    GlobalLockGuard lock;
    shared_->settingsChanged = false;
  }
  shared_->terminated = true;
  // The worker wakes at once on the released mutex, then frees itself.
  ReleaseMutex(shared_->mutex.Get());
  shared_.reset();
}

// The first non-empty callback creates the shared state and starts the worker with the current
// settings; later calls only swap the callback.
void TvtShellChangeNotifier::SetOnChange(TThreadMethod callback) {
  onChange_ = std::move(callback);
  if (shared_) {
    shared_->callback = onChange_;
    return;
  }
  if (!onChange_) return;
  shared_ = std::make_shared<TvtShellChangeShared>();
  shared_->callback = onChange_;
  shared_->directory = root_;
  shared_->watchSubTree = watchSubTree_;
  shared_->filterBits = NotifyFilterBits(filters_);
  try {
    (new TvtShellChangeThread(shared_))->Start();
  } catch (...) {
    // The mutex this thread owns is released and the state dropped before the error goes on.
    ReleaseMutex(shared_->mutex.Get());
    shared_.reset();
    throw;
  }
}

void TvtShellChangeNotifier::PassSettings() {
  // Before the worker exists nothing is passed; it takes the settings when it starts.
  if (!shared_) return;
  {
    GlobalLockGuard lock;
    shared_->directory = root_;
    shared_->watchSubTree = watchSubTree_;
    shared_->filterBits = NotifyFilterBits(filters_);
    shared_->settingsChanged = true;
  }
  SetEvent(shared_->wake.Get());
}

void TvtShellChangeNotifier::SetRoot(const TvtRoot& root) {
  // A root differing only in case changes nothing.
  if (SameText(root, root_)) return;
  root_ = root;
  PassSettings();
}

void TvtShellChangeNotifier::SetWatchSubTree(bool value) {
  watchSubTree_ = value;
  PassSettings();
}

void TvtShellChangeNotifier::SetNotifyFilters(TvtNotifyFilters filters) {
  filters_ = filters;
  PassSettings();
}

}  // namespace folvane
