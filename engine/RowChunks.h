#pragma once

#include <functional>

// Splits rows 0..rowCount-1 into chunks of chunkRows consecutive rows (the last may be shorter)
// and runs work(firstRow, endRow) for every chunk on up to `threads` threads, the calling
// thread among them. chunkDone(firstRow, endRow) runs on the calling thread, once per chunk in
// increasing row order, as soon as that chunk and all before it are done.
// Preconditions: chunkRows >= 1, threads >= 1; work must not throw and may run concurrently
// with itself on disjoint rows. If chunkDone throws, no new chunk is started and the call
// returns (rethrowing) once every running chunk has finished.
// The helper threads are started once and kept parked between calls, on the calling thread's
// processors; they serve one call at a time, and a call made meanwhile (from another thread or
// from inside a chunk) runs on its calling thread alone.
void ForEachRowChunk(int rowCount, int chunkRows, unsigned threads,
                     const std::function<void(int firstRow, int endRow)>& work,
                     const std::function<void(int firstRow, int endRow)>& chunkDone);

// The threads worth running at once: the processors the calling thread may run on (its
// affinity, which taskset or a container may narrow), at least 1.
unsigned UsableThreads();

// The threads worth running over `pixels` pixels of one pass: 1 for fewer than 2^20, whose pass
// is over before helper threads would have started, else UsableThreads().
unsigned ThreadsForPixels(long long pixels);
