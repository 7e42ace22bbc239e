"""What the generator reads straight from a FEN: material, captures, a key for duplicates."""

PIECE_VALUES = {"p": 1, "n": 3, "b": 3, "r": 5, "q": 9, "k": 0}


def position_key(fen):
    """Placement, side, castling and en passant: two FENs that differ only in clocks are one position."""
    return " ".join(fen.split()[:4])


def material(fen, side):
    """Material of `side` ('w' or 'b') minus that of the other side, in pawns."""
    balance = 0
    for char in fen.split()[0]:
        value = PIECE_VALUES.get(char.lower())
        if value is None:
            continue
        own = char.isupper() == (side == "w")
        balance += value if own else -value
    return balance


def is_capture(fen, move):
    """True when the move lands on an occupied square (en passant counts too)."""
    target = move[2:4]
    board = {}
    rank = 8
    for row in fen.split()[0].split("/"):
        file = 0
        for char in row:
            if char.isdigit():
                file += int(char)
            else:
                board["abcdefgh"[file] + str(rank)] = char
                file += 1
        rank -= 1
    if target in board:
        return True
    mover = board.get(move[0:2], "")
    return mover.lower() == "p" and move[0] != move[2] and target == fen.split()[3]
