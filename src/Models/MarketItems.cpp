/*
 * Decides price, ownership and purchase of market items from the item's own data, the remote
 * prices and the stored player data. buy and isBuyable both build on isOwned and price. Ids are
 * trimmed before they are compared or stored, so stray blanks around an id do not make it a
 * different item.
 */
#include "Models/MarketItems.h"

#include "QmPlayerPrefs.h"
#include "QmSingleton.h"
#include "Quillmarsh/utils/UtilsText.h"

namespace {

using P = QmPlayerPrefs;

std::string trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

static_assert(static_cast<int>(ParameterKey::Price_Board_14) -
                      static_cast<int>(ParameterKey::Price_Board_1) ==
                  MarketItems::remotePriceCount - 1,
              "the remote prices are numbered in a row");

int MarketItems::price(const Item& item) {
  // Index 0 maps to Price_Board_1 and 13 to Price_Board_14; any other index has no remote price.
  if (item.boardIndex < 0 || item.boardIndex >= remotePriceCount) return item.scenePrice;
  const auto key = static_cast<ParameterKey>(static_cast<int>(ParameterKey::Price_Board_1) + item.boardIndex);
  const int remote = Utils::toInt(QmSingleton::GetConfigParam(key, "0"));
  // Zero or a negative remote value falls back too, so buy cannot add coins through it.
  return remote > 0 ? remote : item.scenePrice;
}

bool MarketItems::isBuiltIn(const std::string& id) {
  return id == "default" || id == "default3D";
}

bool MarketItems::isOwned(const Item& item) {
  const std::string id = trimmed(item.id);
  return item.forceUnlock || isBuiltIn(id) || P::hasMarketItem(id);
}

bool MarketItems::isBuyable(const Item& item) {
  return !isOwned(item) && P::getMarketCurrency() >= price(item);
}

MarketItems::Purchase MarketItems::buy(const Item& item) {
  // Tested before the balance, so an owned item is not charged again.
  if (isOwned(item)) return Purchase::alreadyOwned;
  const int cost = price(item);
  if (P::getMarketCurrency() < cost) return Purchase::notEnoughCoins;
  P::addMarketCurrency(-cost);
  P::addMarketItem(trimmed(item.id));
  return Purchase::bought;
}

bool MarketItems::isInUse(const Item& item, bool is2D) {
  const std::string id = trimmed(item.id);
  // The 2D flag matters for pieces only; boards have a single selection.
  return id == (item.kind == Kind::boards ? P::getSelectedBoardItemId() : P::getSelectedPiecesItemId(is2D));
}
