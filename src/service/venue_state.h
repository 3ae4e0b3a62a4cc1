#pragma once
// Where the saved game and a venue meet: what a venue takes from the game before its first
// opening, and what the game takes back after an opening and after a closing. Whatever plays
// the saved game's venue (the service screen today) copies through here and nowhere else.

namespace isle {

class Bistro;
class GameState;

// Everything the venue restores before its first opening: the carried fields, the roster,
// and the settings the venue derives from the game (placements, decor, format, co-op roles,
// background). Call it once per venue: the background multiplies the loan interest.
void copy_in(const GameState& state, Bistro& venue);
// What an opening changed that must survive leaving without closing (the roster, stock,
// the order, learned recipes, a new banquet offer, the rivals); money waits for the close.
void copy_back_after_open(const Bistro& venue, GameState& state);
// The carried state after a close, the banquet included; the day's record is the caller's.
void copy_back_after_close(const Bistro& venue, GameState& state);

}  // namespace isle
