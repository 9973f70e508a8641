#pragma once

/// Allocations made through operator new by the whole process so far.
long allocationCount();
