#pragma once

#include "core/mono.h"
#include "engine/tasks/task.h"

namespace lune {

/// Runs tasks for objects that are not components, and tasks that must outlive the board that starts them.
class QZVCoroutineHelper {
public:
    QZVCoroutineHelper() = delete;

    /// The component that the tasks belong to, made on first use.
    static QZVMono& Co();

    static TaskHandle StartCoroutine(Task co) { return Co().StartTask(std::move(co)); }
    static void StopCoroutine(const TaskHandle& co) { co.Stop(); }

private:
    static inline Ref<QZVMono> mCo;
};

}  // namespace lune
