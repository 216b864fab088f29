#!/usr/bin/env python3
"""Writes the rank files BAZE/RANK/1RANK.TXT .. 4RANK.TXT (rank number, six
blank characters, title of at most 23 characters; 1 the highest, 28 the
lowest) and the difficulty pictures file BAZE/LEVEL.TXT.
Usage: tools/mapgen/textfiles.py
"""
import os

RANKS = {
    1: ["Fleet Admiral", "Admiral", "Vice Admiral", "Rear Admiral", "Commodore", "Captain", "Commander",
        "Lieutenant Commander", "Lieutenant", "Lieutenant Junior Grade", "Ensign", "Chief Warrant Officer",
        "Warrant Officer", "Midshipman", "Master Chief Petty Off.", "Senior Chief Petty Off.", "Chief Petty Officer",
        "Petty Officer 1st Class", "Petty Officer 2nd Class", "Petty Officer 3rd Class", "Seaman",
        "Seaman Apprentice", "Seaman Recruit", "Fireman", "Fireman Apprentice", "Mess Attendant", "Cabin Boy",
        "Landlubber"],
    2: ["Grossadmiral", "Generaladmiral", "Admiral", "Vizeadmiral", "Konteradmiral", "Kommodore",
        "Kapitaen zur See", "Fregattenkapitaen", "Korvettenkapitaen", "Kapitaenleutnant", "Oberleutnant zur See",
        "Leutnant zur See", "Oberfaehnrich zur See", "Faehnrich zur See", "Stabsoberbootsmann", "Oberbootsmann",
        "Stabsbootsmann", "Bootsmann", "Obermaat", "Maat", "Matrosenstabsgefreiter", "Matrosenobergefreiter",
        "Matrosengefreiter", "Obermatrose", "Matrose", "Schiffsjunge", "Rekrut", "Landratte"],
    3: ["Admiral of the Fleet", "Admiral", "Vice-Admiral", "Rear-Admiral", "Commodore", "Captain", "Commander",
        "Lieutenant-Commander", "Lieutenant", "Sub-Lieutenant", "Acting Sub-Lieutenant", "Commissioned Gunner",
        "Midshipman", "Naval Cadet", "Warrant Officer", "Chief Petty Officer", "Petty Officer", "Leading Seaman",
        "Able Seaman", "Ordinary Seaman", "Boy 1st Class", "Boy 2nd Class", "Stoker 1st Class", "Stoker 2nd Class",
        "Steward", "Cook", "Powder Monkey", "Landlubber"],
    4: ["Gensui Kaigun Taisho", "Taisho (Admiral)", "Chujo (Vice Admiral)", "Shosho (Rear Admiral)",
        "Taisa (Captain)", "Chusa (Commander)", "Shosa (Lt. Commander)", "Tai-i (Lieutenant)",
        "Chu-i (Lt. Junior Gr.)", "Sho-i (Ensign)", "Shoi Kohosei (Cadet)", "Heisocho (Warrant Off.)",
        "Joto Heiso (Chief PO)", "Itto Heiso (PO 1st Cl.)", "Nito Heiso (PO 2nd Cl.)", "Santo Heiso (PO 3rd Cl)",
        "Heicho (Leading Seaman)", "Joto Suihei", "Itto Suihei", "Nito Suihei", "Santo Suihei", "Yonto Suihei",
        "Kaiheidan Trainee", "Cook's Mate", "Mess Boy", "Deck Hand", "Cabin Boy", "Landlubber"],
}

# k a b c: k 1..3 a unit picture of class c in panel k at column a, row b;
# k 10 or more an insignia c (10 = an empty frame) of panel k div 10 at offset a, y = b + 14.
# The insignia stand at y 276, inside row 5 (y 256..298): units keep to rows
# 1..4, and two-cell ships, which also fill the row below, to rows 1..3.
LEVEL = [
    "1 3 1 43     CADET: a light squadron",
    "1 5 1 20", "1 4 2 26", "1 1 3 3", "1 2 3 3", "1 5 3 13", "1 3 4 40", "1 1 4 23", "1 5 4 30",
    "2 3 1 53     CAPTAIN: a cruiser force", "2 5 1 43", "2 4 2 46", "2 1 3 56", "2 3 3 73", "2 5 4 13",
    "2 2 4 48", "2 5 2 80",
    "3 3 1 66     ADMIRAL: the battle fleet", "3 5 1 73", "3 4 1 63", "3 1 3 78", "3 2 3 68", "3 4 3 58",
    "3 3 4 48", "3 5 3 86", "3 1 1 18",
    "10 75 262 10   frames and insignia under each panel",
    "11 20 262 7", "12 130 262 6",
    "20 75 262 10", "21 20 262 4", "22 130 262 3",
    "30 75 262 10", "31 20 262 1", "32 130 262 0",
]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    baze = os.path.join(here, "..", "..", "data", "BAZE")
    os.makedirs(os.path.join(baze, "RANK"), exist_ok=True)
    for nation, titles in RANKS.items():
        assert len(titles) == 28, nation
        lines = []
        for n, t in enumerate(titles, 1):
            assert len(t) <= 23, t
            lines.append(f"{n:>2}      {t}")
        with open(os.path.join(baze, "RANK", f"{nation}RANK.TXT"), "w") as f:
            f.write("\n".join(lines) + "\n")
    with open(os.path.join(baze, "LEVEL.TXT"), "w") as f:
        f.write("\n".join(LEVEL) + "\n")


if __name__ == "__main__":
    main()
