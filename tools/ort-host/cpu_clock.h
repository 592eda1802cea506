// CPU time used by this process (all its threads), for bench: unlike wall
// time it does not count waiting for a core shared with other programs.
#pragma once

double processCpuSeconds();
