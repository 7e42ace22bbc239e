#include "scenes/dialogs/EnPassantPopupView.h"

#include <array>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "scenes/dialogs/PanelFrames.h"
#include "scenes/kit/Controls.h"
#include "scenes/kit/RightToLeftMirror.h"
#include "scenes/sprites/PieceSprites.h"
#include "scenes/sprites/SpriteNames.h"
#include "scenes/theme/Theme.h"

namespace scenes {

using namespace platform::ui;
using platform::GameObject;
namespace names = sprites::names;

namespace {

constexpr float kSquare = 120;
constexpr int kFiles = 2, kRanks = 3;  // files d and e, ranks 7 to 5 from the top

// What a page's board holds: pieces by FEN letter (or '.' for a move dot), rank 7 first.
struct PagePicture {
  const char* key;
  std::array<const char*, kRanks> ranks;
};

// The black pawn leaves d7 two squares at once; the white pawn beside it on e5 takes it as if it had
// stopped on d6; and it must do so at once.
constexpr std::array<PagePicture, 3> kPages{{
    {"en_passant_page_1", {"p.", "..", ".P"}},
    {"en_passant_page_2", {"..", "..", "pP"}},
    {"en_passant_page_3", {"..", "P.", ".."}},
}};

void square(GameObject& board, int file, int rank, const std::string& spriteName) {
  RectTransform& rect = addWidget(board, "Square");
  rect.setAnchors({0, 1}, {0, 1});
  rect.setPivot({0, 1});
  rect.setAnchoredPosition({file * kSquare, -rank * kSquare});
  rect.setSizeDelta({kSquare, kSquare});
  auto& image = rect.gameObject().addComponent<Image>();
  // The popup shows after an en passant capture only: its pictures are loaded when first drawn.
  image.setSpriteByName(spriteName);
  image.raycastTarget = false;
}

// The board is never mirrored, in any language.
GameObject& pageBoard(GameObject& holder, const PagePicture& page) {
  RectTransform& rect = addWidget(holder, "Board");
  rect.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.setSizeDelta({kFiles * kSquare, kRanks * kSquare});
  GameObject& board = rect.gameObject();
  for (int rank = 0; rank < kRanks; ++rank) {
    for (int file = 0; file < kFiles; ++file) {
      // d7 is a light square.
      square(board, file, rank, names::boardSquare("default", (file + rank) % 2 == 1));
      const char letter = page.ranks[static_cast<std::size_t>(rank)][file];
      if (letter == '.') continue;
      square(board, file, rank, names::piece(sprites::kDefaultPieces, letter));
    }
  }
  return board;
}

// A paging arrow: the picture is the button, so that switching the picture off leaves nothing to tap.
Image& pageArrow(GameObject& row, const std::string& name, bool forward) {
  RectTransform& rect = kit::sizedWidget(row, name, {kit::kIconButtonSize, kit::kIconButtonSize});
  auto& image = rect.gameObject().addComponent<Image>();
  image.sprite = kit::sprites::icon(kit::sprites::Icon::arrowLeft);
  image.preserveAspect = true;
  image.color = theme::kSecondary;
  rect.gameObject().addComponent<Button>().targetGraphic = &image;
  rect.gameObject().addComponent<kit::RightToLeftMirror>().mirrorsGraphic = true;
  if (forward) rect.setLocalScale({-1, 1});
  return image;
}

}  // namespace

ChessGameEnPassantPopup& enPassantPopup(GameObject& screen) {
  kit::PopupFrame frame = panel_parts::activatedFrame(screen, "popup_EnPassant", "en_passant_title");
  GameObject& card = frame.card.rect->gameObject();
  auto& popup = frame.root->addComponent<ChessGameEnPassantPopup>();

  kit::Row pager = kit::row(card, theme::kSpacing2, {-1, kRanks * kSquare});
  pager.rect->gameObject().setName("Pager");
  pager.group->childAlignment = Alignment::MiddleCenter;
  Image& previous = pageArrow(pager.rect->gameObject(), "PreviousButton", false);
  RectTransform& pictures = kit::sizedWidget(pager.rect->gameObject(), "Pictures", {-1, -1, 1});
  Image& next = pageArrow(pager.rect->gameObject(), "NextButton", true);
  for (const PagePicture& page : kPages) {
    popup.imagesGo.push_back(&pageBoard(pictures.gameObject(), page));
    popup.descriptionsGo.push_back(&panel_parts::paragraph(frame, page.key).rect->gameObject());
  }
  popup.previousButton = &previous;
  popup.nextButton = &next;
  ChessGameEnPassantPopup* target = &popup;
  previous.gameObject().getComponent<Button>()->onClick().subscribe([target] { target->onPreviousPage(); });
  next.gameObject().getComponent<Button>()->onClick().subscribe([target] { target->onNextPage(); });

  kit::Row choice = kit::row(card, theme::kSpacing3);
  choice.rect->gameObject().setName("DontShowAgain");
  popup.checkBoxButton = &kit::toggleSwitch(choice.rect->gameObject(), "DontShowAgainSwitch", false);
  popup.checkBoxButton->onToggleStateChange = [target] { target->onDontShowAgainButtonClick(); };
  kit::label(choice.rect->gameObject(), "dialog_dont_show_again", {}, {-1, -1, 1});
  panel_parts::mainAction(frame, "OkButton", "dialog_ok")->onClick().subscribe([target] {
    target->onCloseButton();
  });
  popup.updatePages();
  return popup;
}

}  // namespace scenes
