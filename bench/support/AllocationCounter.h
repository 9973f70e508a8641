#pragma once

/// Allocations made through operator new by the whole process so far.
long allocationCount();
/// Allocations made through operator new by the calling thread so far.
long allocationCountOnThisThread();
