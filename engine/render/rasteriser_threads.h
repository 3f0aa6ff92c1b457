// How many threads Mesa's software rasteriser draws with. It starts one per core by default, and
// every frame wakes them all: a frame that redraws a few small parts spends more in waking and
// waiting than in drawing. Measured on the game's own screens (the main menu left alone, a
// level played through), two threads cost an eighth to a sixth less CPU than one a core on 15
// cores and still finish a frame well inside its budget, where one thread alone lets frames run
// over 16 ms. A frame drawn whole takes longer with two, still inside the budget.
#pragma once

namespace eng {

// Sets Mesa's thread count for this process (LP_NUM_THREADS) unless the user has set it; read as
// the first GL context opens, so called before video starts.
void limitRasteriserThreads();

// The count for a machine that lets this process run on that many cores: none of its own (the
// drawing thread rasterises) on one core, else two.
int rasteriserThreadsFor(int cores);

}  // namespace eng
