#pragma once

// The shop's board skins and piece sets: the price (a positive remote price replaces the scene's), who
// owns what, the purchase, and which item is in use. The built-in board and piece sets are always owned.

#include <string>

class MarketItems {
 public:
  // The kinds of MarketItemComponent::Type.
  enum class Kind { boards = 0, pieces = 1 };
  enum class Purchase { bought, alreadyOwned, notEnoughCoins };

  struct Item {
    Kind kind = Kind::boards;
    std::string id;  // surrounding blanks are ignored
    int scenePrice = 0;
    int boardIndex = -1;  // 0 to 13 selects the remote price "Price_Board_" + (boardIndex + 1)
    bool forceUnlock = false;
  };

  static constexpr int remotePriceCount = 14;

  static int price(const Item& item);
  static bool isOwned(const Item& item);
  // Not owned and the balance covers the price (a balance equal to the price buys).
  static bool isBuyable(const Item& item);
  // Takes the price off the balance and records the item as owned; it is not put in use.
  static Purchase buy(const Item& item);
  // The item is the selected board, or the selected piece set of the current style (flat when is2D).
  static bool isInUse(const Item& item, bool is2D);
  static bool isBuiltIn(const std::string& id);
};
