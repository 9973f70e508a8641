#pragma once
#include <cstddef>

/// Allocations made through operator new since the program started (this benchmark replaces it).
size_t allocationCount();
