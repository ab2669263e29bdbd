// velmora-bench. Every figure is read against a Floor/ figure from the same run, which cancels out the machine.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
