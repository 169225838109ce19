#pragma once

/// Launch time, frame times and memory in a real window. It must be the first thing that the process does.
void BenchWindow();

/// The cost of a race, a drawing and a level change, without drawing.
void BenchSimulation();

/// The loudness and peaks of the real mix over whole races, and how the master's limiter acts on it.
void BenchLoudness();

/// How long a frame waits for the later time requests behind a portal, with the system's authorities.
void BenchNetwork();

/// The long trials, which take some minutes.
void BenchEndurance();

/// Who wins which levels with which stroke, through race-sim; `quick` takes fewer sizes and levels.
void BenchBalance(bool quick);

/// How often and how soon a player who is stuck with the wrong shape gets past once it draws a fitting one,
/// over every template that asks for a long or a small shape, through race-sim.
void BenchRedraw();
