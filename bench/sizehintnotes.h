#pragma once

// The offscreen platform says at every window shown that it cannot pass on size hints; that
// says nothing about the benchmarks, so from this call on it is left out of their output, and
// every other message goes on as before.
void leaveOutSizeHintNotes();
