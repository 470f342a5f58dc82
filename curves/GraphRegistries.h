#pragma once
// The curve registry and the trend registry, made in the first start-up stage after the
// off-screen buffer pool and the trend recorder, and freed at exit in the same order.

namespace curves {

void CreateGraphRegistries();
void FreeGraphRegistries();

}  // namespace curves
