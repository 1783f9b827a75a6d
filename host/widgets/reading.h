#pragma once
// What a screen reader reads of a screen: its parts in reading order, each with a role, its words
// and the button that pressing it taps; and what is to be said now, in order, once each. A scene
// describes itself (a Reader, given by the front-end's owner); a front-end renders the parts as
// its platform's accessible controls and speaks the rest. No game knowledge lives here.

#include <functional>
#include <string>
#include <vector>

#include "host/core/object.h"
#include "host/widgets/button.h"

namespace host {

class Engine;

enum class ReadRole {
  Heading,  // the screen's main line; a new one may take the focus
  Text,
  Status,  // changes often and is read on request, never announced by itself
  List,    // its items are the parts' `items`
  Item,
  Button,
  Toggle,  // a button with an on/off state
  Dialog,  // covers the rest, which cannot be reached while it is shown; `text` is its title
};

struct ReadPart {
  std::string id;  // stable while what it reads is shown: the front-end keeps one control per id
  ReadRole role = ReadRole::Text;
  std::string text;             // the words read
  Ref<Object> where;            // where it is on the screen, to be found by touch; none: nowhere
  Ref<Button> button;           // what pressing it taps
  bool disabled = false;        // shown, but takes no taps (a used joker)
  bool on = false;              // a toggle's state; a list's item in play
  std::vector<ReadPart> items;  // a list's items, a dialog's contents
};

struct Reading {
  std::vector<ReadPart> parts;   // in reading order: the order the screen is read in
  std::vector<std::string> say;  // news since the last reading, in the order the screen shows it
  std::string focus;             // the part to move the focus to now; empty: it stays
};

// Called after each new picture: the screen as it is now, and what changed since the last call.
using Reader = std::function<Reading(Engine&)>;

}  // namespace host
