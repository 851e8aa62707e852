#pragma once

class Unit;

// The --autoplay bot's part in the promotion menu: while the menu is open the bot takes the first
// card it can (an upgrade, special or passive card, a move to remove, swap or mutate, or the
// place of a new move), so a run goes on through its promotions.
namespace HeroBotCards {
// True while the menu holds the bot's hero (the bot then does nothing else).
bool Choose(Unit& hero);
}  // namespace HeroBotCards
