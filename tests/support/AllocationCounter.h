#pragma once
// Counts the heap allocations of the whole process between Start and Stop. Linking this
// replaces the global operator new, so a test binary that uses it should hold nothing else
// that minds.

namespace alloccount {

void Start();
// The allocations since Start.
long Stop();

}  // namespace alloccount
