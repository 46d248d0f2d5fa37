/*
 * Keeps one process-wide pointer to the virtual machine, without owning it.
 */
#include "engine/platform/java.h"

namespace engine::java {
namespace {

Vm* installed = nullptr;

} // namespace

Vm* vm() {
    return installed;
}

void setVm(Vm* vm) {
    installed = vm;
}

} // namespace engine::java
