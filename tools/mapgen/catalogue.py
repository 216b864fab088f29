#!/usr/bin/env python3
"""Writes the shipped scenario catalogue source (data/scenarios.txt) and the
forces file (data/BAZE/TAKT.TXT) from the tables below.

Developer tool: it builds the maps in memory to place the PEARL HARBOR berths
and to check that every scenario fits its map (ports for planes and garrisons,
major ports for the port objectives).  Usage: tools/mapgen/catalogue.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import mapgen  # noqa: E402

US, GER, GB, JAP = 1, 2, 3, 4
NATION_WORD = {1: "USA", 2: "GERMANY", 3: "BRITAIN", 4: "JAPAN", 0: "none"}
TYPE_WORD = {1: "death-match", 2: "mission", 3: "campaign"}
PLANES = range(80, 90)
SUBS = range(10, 20)
CARRIERS = range(70, 80)


def G(text):
    """'63x2 43x2' -> (63, 2, 43, 2)."""
    parts = [p.split("x") for p in text.split()]
    c1, n1 = int(parts[0][0]), int(parts[0][1])
    c2, n2 = (int(parts[1][0]), int(parts[1][1])) if len(parts) > 1 else (0, 0)
    return (c1, n1, c2, n2)


def obj(t=0, major=0, victory=0, minor=0, cls=0, count=0, port=0, turns=0):
    return dict(Type=t, Major=major, Victory=victory, Minor=minor, Class=cls, Count=count, Port=port, Turns=turns)


R = []


def patrol_groups(groups):
    """A sector has three lanes, so a computer group of four ships could never
    take one and would wait where it entered: such groups are split in two."""
    out = []
    for c1, n1, c2, n2 in groups:
        ships = n1 + (n2 if c2 else 0)
        if ships < 4 or 80 <= c1 <= 89:
            out.append((c1, n1, c2, n2))
            continue
        a = (c1, (n1 + 1) // 2, c2, (n2 + 1) // 2 if c2 else 0)
        b = (c1, n1 // 2, c2, n2 // 2 if c2 else 0)
        for g in (a, b):
            if g[1] == 0 and g[3]:
                g = (g[2], g[3], 0, 0)
            if g[1]:
                out.append(g)
    return out


def rec(title, key, gtype, player, enemy, map_no, pp, o1, player_groups=(), computer_groups=(), o2=None,
        restriction=0, garrison=(0, 0), attack=0, defend=0, names=(), scatter=(0, 0), fixed=None, campaign=()):
    R.append(dict(title=title, key=key, type=gtype, player=player, enemy=enemy, map=map_no, pp=pp, o1=o1,
                  o2=o2 or obj(), restriction=restriction, garrison=garrison, attack=attack, defend=defend,
                  names=list(names), scatter=scatter, fixed=fixed, campaign=list(campaign),
                  P=[G(g) for g in player_groups], C=patrol_groups([G(g) for g in computer_groups])))


M, D, C = 2, 1, 3

rec("PEARL HARBOR", 42, M, US, JAP, 521, 140, obj(2, 5, 4, 3, turns=22),
    ["63x3", "53x1 50x1", "73x1", "48x1 43x3", "40x4", "13x2", "80x3", "83x2"],
    ["73x2 46x2", "73x2 46x2", "70x2 43x2", "63x2 43x2", "56x2 40x2", "53x2 43x2", "13x4", "13x2 10x2"],
    attack=1, scatter=(170, 110), fixed="pearl")
rec("FLEET CRUISERS", 62, M, US, JAP, 550, 160, obj(3, 10, 14, 18, 56, 4),
    ["56x3", "53x2 50x2", "48x4", "43x4", "83x2"],
    ["56x2 48x2", "56x2 48x2", "56x2 43x2", "53x2 46x2", "50x2 40x2"],
    garrison=(100, 1), scatter=(150, 0))
rec("CORAL SEA", 72, M, US, JAP, 550, 120, obj(3, 14, 18, 24, 73, 4),
    ["73x2 56x1", "53x1 50x1", "48x4", "43x4", "83x3", "86x2"],
    ["73x2 46x2", "73x2 46x2", "70x1 56x2", "53x2 43x2", "3x3 43x1", "83x2"],
    garrison=(100, 1), names=[("HMAS Australia", 56), ("HMAS Hobart", 53)], scatter=(170, 0))
rec("HAWAII ATTACK", 37, M, JAP, US, 522, 200, obj(1, 12, 16, 20),
    ["73x3 48x1", "74x1 70x1", "63x2", "56x2 53x1", "46x4", "3x4", "13x2"],
    ["63x2 43x2", "63x1 53x1 43x2", "56x2 40x2", "73x1 48x3", "50x2 43x2", "13x2 10x2", "80x2", "83x2"],
    garrison=(200, 2))
rec("IMPERIAL OCEAN", 95, M, JAP, US, 519, 250, obj(3, 12, 16, 22, 63, 3),
    ["66x1 63x2", "73x2 48x2", "56x2 46x2", "53x2 43x2", "18x3", "83x3", "86x2"],
    ["63x2 43x2", "63x2 43x2", "73x2 48x2", "56x2 46x2", "53x2 40x2", "30x2 3x2", "80x2", "83x2"],
    garrison=(100, 2))
rec("MIDWAY", 46, M, US, JAP, 513, 180, obj(3, 10, 14, 20, 73, 4),
    ["73x3 48x1", "56x2 53x1", "46x4", "43x4", "16x3", "80x2", "83x2", "86x2"],
    ["73x2 48x2", "73x2 48x2", "66x1 63x1 46x2", "56x2 43x2", "53x2 40x2", "3x4", "70x1 43x2"],
    garrison=(100, 1), scatter=(170, 0))
rec("TARGET LOS ANGELES", 10, M, JAP, US, 516, 300, obj(1, 20, 26, 32),
    ["73x2 48x2", "66x1 63x1", "60x2", "56x2 46x2", "53x2 43x2", "3x4", "18x3", "83x3", "86x2"],
    ["63x2 43x2", "73x1 53x1 43x2", "56x2 40x2", "50x2 46x2", "30x4", "13x2 10x2", "80x2", "86x2"],
    garrison=(200, 3))
rec("WEST PACIFIC", 32, M, US, JAP, 506, 300, obj(1, 16, 22, 28),
    ["63x2 73x1", "73x2 48x2", "56x2 46x2", "53x2 43x2", "3x4 30x2", "18x2", "83x3", "86x2"],
    ["63x2 43x2", "73x1 56x1 43x2", "56x2 46x2", "53x2 40x2", "13x2 16x2", "20x2 3x2", "83x2", "86x2"],
    garrison=(200, 2))
rec("STORMWAKE", 67, M, US, JAP, 509, 250, obj(3, 12, 16, 22, 66, 2),
    ["68x1 63x2", "73x2 58x1", "56x2 48x2", "46x4", "43x4", "83x3", "86x2"],
    ["66x2", "63x2 46x2", "73x2 48x2", "56x2 43x2", "53x2 40x2", "83x2"],
    restriction=2, garrison=(100, 2), names=[("USS Stormwake", 58)])
rec("LEYTE TRANSPORT", 13, M, US, JAP, 510, 250, obj(4, 8, 6, 4, 3, 6, 2, 20),
    ["3x9", "43x4", "46x2 30x2", "53x2", "71x2", "80x2", "83x2"],
    ["46x2 43x2", "56x2 43x2", "63x1 53x1", "13x4", "16x2 10x2", "20x4", "80x2", "86x2"],
    garrison=(100, 1), scatter=(110, 0))
rec("EMPEROR SEVARIN", 15, M, JAP, GB, 104, 300, obj(5, 10, 20, 28),
    ["66x1 63x1", "73x2 48x2", "56x2 46x2", "53x2 43x2", "18x2", "83x3", "86x2"],
    ["63x2 43x2", "70x1 53x1 43x2", "56x2 40x2", "50x2 30x2", "20x4", "80x2", "83x2"],
    garrison=(100, 2))
rec("IWO JIMA", 20, M, US, JAP, 514, 200, obj(1, 8, 11, 14),
    ["63x3", "56x2 53x1", "46x4", "43x4", "3x4", "71x1 30x2"],
    ["43x2 40x2", "26x4", "20x4", "13x2", "80x2", "83x2"],
    garrison=(200, 3))
rec("BRISBANE CONVOY", 52, M, US, JAP, 506, 450, obj(4, 10, 8, 6, 3, 8, 3, 26),
    ["3x12", "43x4", "46x4", "30x4", "53x2 50x1", "71x2", "80x2", "83x2"],
    ["46x2 43x2", "56x2 40x2", "53x2 43x2", "73x1 48x2", "20x4", "83x2", "86x2"],
    restriction=2, garrison=(100, 1))
rec("CLEAR WEST COAST", 17, M, US, JAP, 515, 200, obj(3, 10, 15, 20, 13, 6),
    ["43x4", "46x4", "30x4", "20x4", "52x2", "72x1 54x1", "82x3"],
    ["13x4", "13x4", "16x2 10x2", "18x2 13x2", "43x2 40x2", "56x2 46x2"],
    garrison=(100, 1), scatter=(110, 0))
rec("US MARINES", 44, M, US, JAP, 550, 250, obj(1, 12, 16, 22),
    ["3x6", "6x2 30x2", "63x2", "73x1 56x2", "53x2 48x2", "43x4", "83x2", "86x2"],
    ["56x2 46x2", "53x2 43x2", "63x1 50x1 40x2", "13x2 10x2", "20x4", "83x2", "80x2"],
    garrison=(200, 2))
rec("FALL OF AUSTRALIA", 87, M, JAP, GB, 551, 350, obj(1, 18, 26, 34),
    ["63x2 66x1", "73x2 48x2", "56x2 53x1", "46x4", "43x4", "3x6", "6x2", "83x3", "86x3"],
    ["63x1 56x1 43x2", "53x2 40x2", "50x2 46x2", "70x1 43x2", "30x4", "13x2 10x2", "80x3", "86x2"],
    garrison=(200, 2))
rec("BATTLE FOR LEYTE", 102, M, US, JAP, 510, 300, obj(2, 3, 2, 1, turns=18),
    ["63x3", "73x2 48x2", "71x2 43x2", "56x2 53x2", "46x4", "40x4", "18x2", "80x3", "83x3"],
    ["66x2", "63x2 46x2", "60x2 43x2", "73x2 48x2", "70x2 40x2", "56x2 46x2", "53x2 43x2", "50x2 26x2",
     "13x2 10x2", "83x2", "86x2"],
    attack=3, garrison=(100, 2))
rec("CONQUER OF JAPAN", 25, M, US, JAP, 517, 500, obj(1, 20, 26, 32),
    ["68x2 63x2", "74x2 73x2", "58x2 56x2", "48x4", "46x4", "43x4", "3x6", "6x4", "18x3", "86x2", "88x2"],
    ["66x2 46x1", "63x2 46x1", "73x2 48x1", "70x1 56x1", "53x2 43x1", "50x2 40x1", "26x3", "26x1 20x2", "20x2",
     "13x3", "13x1 16x2", "10x2", "80x3", "83x3", "86x2"],
    garrison=(300, 3))
rec("HMAS PERTH", 30, M, GB, JAP, 360, 150, obj(3, 8, 12, 16, 3, 4),
    ["50x1 56x1", "43x2 40x2", "30x2", "80x2"],
    ["3x2 43x2", "3x2 40x2", "3x2 20x2", "56x2 48x2", "53x2 43x2", "70x1 40x2", "13x2"],
    garrison=(100, 1), names=[("HMAS Perth", 50), ("USS Houston", 56)])
rec("ROAD TO OKINAWA", 92, M, US, JAP, 517, 400, obj(4, 8, 6, 4, 6, 6, 7, 18),
    ["6x9", "43x4", "46x4", "30x4", "63x2 56x2", "73x2 48x2", "71x2", "83x2", "80x2"],
    ["66x1 56x1 48x2", "53x2 43x2", "50x2 40x2", "26x4", "20x4", "13x2 16x2", "80x3", "83x3", "86x2"],
    garrison=(200, 3))
rec("LUFTWAFFE PACIFIC", 40, M, GER, US, 519, 300, obj(3, 12, 18, 24, 73, 3),
    ["86x4", "87x3", "88x2", "80x3", "46x2 43x2", "56x1 53x1"],
    ["73x2 48x2", "73x1 63x1 43x2", "56x2 46x2", "53x2 40x2", "70x1 30x2", "80x2", "83x2"],
    garrison=(100, 2))
rec("ORANGE PORTS", 50, M, US, JAP, 509, 400, obj(1, 20, 28, 36),
    ["68x1 63x2", "73x2 48x2", "74x1 70x1", "56x2 53x2", "46x4", "43x4", "3x6", "18x3", "83x3", "86x3"],
    ["66x1 63x1", "63x2 46x2", "73x2 48x2", "70x1 56x1 43x2", "53x2 43x2", "50x2 40x2", "13x2 16x2", "26x4",
     "80x2", "83x2", "86x2"],
    garrison=(200, 2))
rec("EMPEROR DEFENSE", 35, M, JAP, US, 518, 300, obj(2, 4, 3, 2, turns=20),
    ["66x1 63x1", "73x1 48x2", "56x2 46x2", "53x2 43x2", "26x4", "20x4", "13x2 10x2", "80x3", "83x3", "86x3"],
    ["68x2", "63x2 48x2", "74x2 48x2", "73x2 46x2", "58x2 46x2", "56x2 43x2", "53x2 43x2", "50x2 40x2", "18x4",
     "3x4", "86x2"],
    attack=4, garrison=(100, 2))
rec("PRINCE OF WALES", 83, M, JAP, GB, 361, 150, obj(3, 8, 10, 13, 66, 1),
    ["83x4", "86x4", "87x2", "56x2 46x2", "43x4", "13x3"],
    ["66x1 56x1 43x2", "43x2 40x2", "50x1 30x2", "80x2", "13x2"],
    garrison=(100, 1), names=[("Prince of Wales", 166), ("Repulse", 156)])
rec("SAN BERNARDINO", 236, M, US, JAP, 510, 250, obj(3, 10, 14, 18, 66, 2),
    ["63x3", "60x2", "56x2 53x2", "46x4", "43x4", "26x4", "16x2"],
    ["66x2", "63x2 46x2", "60x2 43x2", "56x2 48x2", "53x2 40x2", "50x2 43x2", "13x2"],
    restriction=4, garrison=(100, 1))
rec("PACIFIC RACE", 22, M, JAP, US, 519, 300, obj(4, 8, 6, 4, 2, 6, 6, 14),
    ["2x9", "48x4", "46x2 30x2", "56x2", "70x1 43x1", "83x2", "80x2"],
    ["73x2 43x2", "56x2 46x2", "53x2 40x2", "16x2 13x2", "18x2", "20x4", "80x2", "86x2"],
    garrison=(100, 1))
rec("SOUTH PACIFIC", 56, M, US, JAP, 506, 300, obj(3, 12, 16, 22, 46, 6),
    ["73x2 48x2", "63x1 56x1", "53x2 43x2", "46x4", "40x4", "30x2 20x2", "83x3", "86x2"],
    ["46x4", "46x2 43x2", "46x2 40x2", "56x2 46x2", "53x2 48x2", "73x1 43x2", "13x2", "83x2"],
    garrison=(100, 2), defend=1)
rec("DRAGOON CARRIERS", 60, M, GB, GER, 103, 350, obj(3, 10, 14, 18, 70, 2),
    ["73x2 48x2", "72x1 70x1", "56x2 46x2", "53x2 43x2", "82x2", "83x3", "80x2"],
    ["70x2 46x2", "74x1 43x3", "66x1 60x1", "56x2 40x2", "53x2 43x2", "16x2 13x2", "80x2", "86x2"],
    garrison=(100, 2), scatter=(170, 0))
rec("SINGAPORE", 65, M, GB, JAP, 360, 250, obj(2, 5, 4, 2, turns=16),
    ["63x1 60x1", "56x2 53x1", "50x2 43x2", "46x4", "30x4", "13x2", "80x3", "86x2"],
    ["66x1 63x1", "60x2 43x2", "73x2 48x2", "56x2 46x2", "53x2 43x2", "50x2 40x2", "3x4", "13x2 10x2", "83x3",
     "86x3"],
    attack=3, garrison=(100, 2))
rec("HEAVY DUTY", 70, M, GER, GB, 508, 100, obj(3, 10, 14, 20, 63, 3),
    ["66x2", "60x2 48x2", "56x2 46x2", "53x2 43x2", "13x4", "86x3"],
    ["63x2 43x2", "63x1 60x1", "56x2 46x2", "53x2 40x2", "70x1 30x2", "20x4", "80x3", "83x2"],
    restriction=1, garrison=(100, 2))
rec("DEFENSE", 75, M, GB, GER, 507, 300, obj(2, 4, 3, 2, turns=15),
    ["63x2", "56x2 53x2", "46x4", "43x4", "30x4", "20x4", "80x4", "83x2"],
    ["66x1 63x1", "60x2 46x2", "56x2 43x2", "53x2 43x2", "26x4", "26x4", "16x2 13x2", "86x3", "87x2", "80x2"],
    attack=3, garrison=(100, 2))
rec("DEVIL ISLAND", 77, M, US, GER, 101, 150, obj(1, 6, 9, 12),
    ["56x1 53x1", "46x2 43x2", "26x4", "3x2"],
    ["43x2 40x2", "26x4", "13x2"],
    restriction=3, garrison=(200, 2))
rec("TOKIO EXPRESS", 48, M, US, JAP, 550, 220, obj(3, 10, 14, 18, 40, 6),
    ["56x2 53x1", "48x4", "43x4", "26x4", "83x3", "86x2"],
    ["40x4", "40x4", "40x2 3x2", "2x4", "56x2 46x2", "53x2 43x2", "83x2"],
    o2=obj(6, turns=18), garrison=(100, 1), scatter=(140, 0))
rec("JAVA", 80, M, GB, JAP, 360, 200, obj(3, 10, 14, 20, 56, 3),
    ["56x2 53x1", "50x2 43x2", "46x2 40x2", "30x4", "13x2", "80x2", "86x2"],
    ["56x2 46x2", "56x2 48x2", "53x2 43x2", "50x2 40x2", "3x4", "70x1 43x2", "83x3"],
    garrison=(100, 1))
rec("TORPEDO BOATS", 85, M, GB, GER, 507, 180, obj(3, 8, 12, 16, 26, 6),
    ["23x4", "26x4", "30x4", "43x4", "50x2", "80x3"],
    ["26x4", "26x4", "26x2 23x2", "40x2 26x2", "3x2 20x2", "86x2"],
    garrison=(100, 1), scatter=(26, 0))
rec("IMPERIAL TORPEDOS", 58, M, JAP, US, 551, 220, obj(3, 8, 12, 16, 56, 4),
    ["56x3 48x1", "53x2 48x2", "48x4", "46x4", "26x4", "83x2"],
    ["56x2 43x2", "56x2 46x2", "53x2 40x2", "50x2 43x2", "3x4", "83x2", "80x2"],
    garrison=(100, 1))
rec("BISMARCK ON PACIFIC", 90, M, GER, GB, 519, 250, obj(3, 10, 14, 20, 60, 2),
    ["66x1 56x1", "46x4", "43x2 40x2", "16x3", "86x2"],
    ["60x2 43x2", "63x1 56x1 43x2", "53x2 40x2", "73x1 48x2", "30x4", "83x2"],
    garrison=(100, 1), names=[("Bismarck", 66), ("Prinz Eugen", 56)])
rec("DESTROY RAF", 100, M, GER, GB, 508, 300, obj(3, 10, 14, 20, 80, 6),
    ["86x4", "87x3", "80x4", "81x2", "46x2 43x2", "26x4"],
    ["80x4", "80x3", "81x2", "83x2", "43x2 40x2", "53x2 30x2", "20x4"],
    garrison=(100, 2))
rec("US NAVY SUBS", 27, M, US, JAP, 506, 200, obj(3, 10, 15, 20, 3, 6),
    ["18x4", "16x4", "13x4", "10x2", "82x2"],
    ["3x2 20x2", "3x2 30x2", "3x2 20x2", "3x2 43x2", "6x2 20x2", "46x2 40x2", "52x2 43x2", "82x2"],
    garrison=(100, 1), scatter=(3, 6))
rec("FREE HUNT VARMIN", 97, D, GB, JAP, 102, 2000, obj(5, 2, 40, 50),
    ["73x1 48x2", "56x2 46x2", "43x4", "80x2"],
    ["66x1 63x1", "63x2 46x1", "73x2 48x1", "70x1 56x1", "56x2 46x1", "53x2 43x1", "50x2 40x1", "30x3", "20x3",
     "13x3", "16x2 10x1", "46x2 43x1", "83x3", "86x3"],
    garrison=(300, 3), scatter=(210, 0))
rec("GERMANS ON PACIFIC", 105, D, GER, US, 519, 800, obj(5, 8, 30, 40),
    ["66x1 63x1", "60x2 48x2", "70x1 46x2", "56x2 43x2", "16x4", "86x3"],
    ["63x2 43x2", "73x2 48x2", "56x2 46x2", "53x2 40x2", "50x2 30x2", "13x2 10x2", "80x2", "83x2"],
    garrison=(100, 2), scatter=(210, 0))
rec("SUBMARINES!", 107, D, GER, GB, 104, 600, obj(3, 10, 18, 26, 3, 10),
    ["16x4", "13x4", "18x4", "10x4", "84x2"],
    ["3x2 20x2", "3x2 30x2", "3x2 20x2", "3x2 43x2", "3x2 30x2", "6x2 20x2", "43x2 40x2", "52x2 46x2", "82x3"],
    garrison=(100, 1), scatter=(3, 6))
rec("RETURN TO MIDWAY", 110, D, JAP, US, 511, 600, obj(1, 10, 15, 20),
    ["73x2 48x2", "63x2", "56x2 46x2", "53x1 43x3", "3x4", "83x3", "86x2"],
    ["63x1 56x1 43x2", "73x1 48x3", "53x2 40x2", "30x4", "13x2", "80x2", "86x2"],
    garrison=(200, 2))
rec("FREE HUNT KORVEL", 112, D, US, GER, 104, 1500, obj(5, 2, 35, 45),
    ["63x2", "73x1 48x2", "56x2 46x2", "43x4", "83x2"],
    ["66x1 60x1", "63x2 46x2", "70x2 48x2", "56x2 43x2", "53x2 40x2", "16x4", "13x4", "26x4", "20x4", "86x3",
     "80x2"],
    garrison=(200, 2), scatter=(210, 0))
rec("FREE HUNT TALBEK", 115, D, GB, GER, 103, 1200, obj(5, 2, 30, 40),
    ["63x1 56x1", "72x1 48x2", "53x2 43x2", "30x4", "82x2"],
    ["66x1 63x1", "60x2 46x2", "70x1 53x1 43x2", "56x2 40x2", "26x4", "16x2 13x2", "13x4", "86x2", "80x2"],
    garrison=(200, 2), scatter=(210, 0))
rec("FREE HUNT MORDIS", 117, D, JAP, GB, 105, 800, obj(5, 2, 25, 35),
    ["56x2 48x2", "43x4", "18x2", "83x2"],
    ["63x1 56x1", "53x2 46x2", "50x2 43x2", "30x4", "13x2 10x2", "80x2"],
    garrison=(200, 3), scatter=(210, 0))
rec("USN STORMWAKE", 211, C, US, 0, 0, 0, obj(),
    campaign=[42, 72, 52, 46, 44, 62, 48, 56, 67, 32, 27, 102, 236, 20, 92])
rec("JAPAN CAMPAIGN", 213, C, JAP, 0, 0, 0, obj(),
    campaign=[37, 95, 83, 54, 87, 58, 196, 22, 172, 35])
rec("LUFTWAFFE HUNT", 120, D, GB, GER, 507, 500, obj(3, 10, 16, 22, 86, 8),
    ["80x4", "81x4", "80x2 83x2", "43x2 40x2", "53x2 30x2"],
    ["86x4", "86x4", "87x2 86x1", "80x2", "46x2 43x2", "56x2 26x2", "26x4"],
    garrison=(100, 1))
rec("IMPERIAL NAVY I", 122, D, JAP, US, 505, 900, obj(5, 4, 30, 40),
    ["66x1 63x1", "73x2 48x2", "56x2 46x2", "53x2 43x2", "18x2", "83x2"],
    ["63x2 46x2", "73x2 48x2", "56x2 43x2", "53x2 40x2", "30x4", "13x4", "80x2", "83x2"],
    garrison=(100, 2), scatter=(210, 0))
rec("ROYAL NAVY I", 125, D, GB, GER, 103, 900, obj(5, 4, 25, 35),
    ["63x2", "73x1 48x2", "56x2 46x2", "53x1 43x3", "30x4"],
    ["66x1 60x1", "63x1 56x1 46x2", "70x1 53x1 43x2", "50x2 40x2", "26x4", "16x2 13x2", "86x2"],
    garrison=(100, 2), scatter=(210, 0))
rec("KRIEGSMARINE II", 127, D, GER, GB, 508, 900, obj(5, 4, 25, 35),
    ["66x1 60x1", "56x2 46x2", "53x2 43x2", "16x4", "26x4", "86x2"],
    ["63x2 43x2", "63x1 56x1 46x2", "53x2 40x2", "50x2 30x2", "20x4", "73x1 48x2", "80x3", "83x2"],
    garrison=(100, 2), scatter=(210, 0))
rec("ROYAL AIR FORCE", 132, D, GB, GER, 507, 700, obj(3, 8, 14, 20, 56, 3),
    ["86x4", "87x2", "88x2", "80x3", "83x3", "43x2 40x2"],
    ["56x2 46x2", "56x1 53x1 43x2", "66x1 43x2", "50x2 40x2", "26x4", "80x3", "86x2"],
    garrison=(100, 2))
rec("DRASKO", 135, D, US, JAP, 101, 400, obj(5, 3, 12, 18),
    ["53x1 43x2", "26x4", "43x2 40x2", "80x2"],
    ["50x1 43x2", "26x4", "40x2 20x2", "83x2"],
    garrison=(100, 1))
rec("FREE HUNT USN", 137, D, US, JAP, 509, 1500, obj(5, 2, 40, 50),
    ["63x2 73x1", "56x2 48x2", "46x4", "43x4", "83x3"],
    ["66x1 63x1", "63x2 46x2", "73x2 48x2", "70x1 56x1 43x2", "56x2 46x2", "53x2 43x2", "50x2 40x2", "13x4",
     "16x2 10x2", "30x4", "83x3", "86x2"],
    garrison=(200, 2), scatter=(210, 0))
rec("FREE HUNT JAPAN", 140, D, JAP, US, 518, 1500, obj(5, 2, 40, 50),
    ["66x1 63x1", "73x2 48x2", "56x2 46x2", "43x4", "83x3", "86x2"],
    ["68x1 63x1", "63x2 46x2", "74x2 48x2", "73x1 56x1 43x2", "58x2 46x2", "53x2 43x2", "50x2 40x2", "18x4",
     "30x4", "86x2"],
    garrison=(100, 2), scatter=(210, 0))
rec("FREE HUNT RAAF", 142, D, GB, JAP, 550, 1200, obj(5, 2, 35, 45),
    ["80x4", "83x4", "86x4", "87x2", "50x2 43x2"],
    ["63x1 56x1", "73x2 48x2", "56x2 46x2", "53x2 43x2", "40x4", "13x2 10x2", "3x4", "83x3", "80x2"],
    garrison=(200, 2), scatter=(210, 0))
rec("FREE HUNT U-BOAT", 147, D, GER, GB, 104, 1200, obj(5, 2, 40, 50),
    ["16x4", "18x4", "13x4", "10x4"],
    ["3x2 20x2", "3x2 30x2", "6x2 20x2", "43x2 40x2", "52x2 46x2", "54x1 46x2", "72x1 30x2", "20x4", "82x3"],
    garrison=(100, 1), scatter=(210, 0))
rec("FREE HUNT CARRIERS", 150, D, US, JAP, 509, 1500, obj(5, 2, 40, 50),
    ["73x2 48x2", "74x1 72x1", "56x2 46x2", "83x3", "86x2"],
    ["73x2 48x2", "73x2 48x2", "70x2 46x2", "74x1 56x1 43x2", "53x2 43x2", "63x2 40x2", "83x3", "86x2"],
    garrison=(200, 2), scatter=(170, 0))
rec("FREE HUNT HAWAII", 152, D, US, JAP, 521, 1200, obj(5, 2, 35, 45),
    ["63x2", "73x1 48x2", "56x2 46x2", "43x4", "80x3", "83x2"],
    ["66x1 63x1", "73x2 48x2", "70x1 56x1 43x2", "53x2 46x2", "50x2 40x2", "13x4", "16x2 10x2", "30x4"],
    scatter=(210, 0))
rec("FREE HUNT YAMATO", 155, D, US, JAP, 517, 1500, obj(5, 2, 35, 45),
    ["63x2 73x1", "73x1 48x3", "56x2 46x2", "43x4", "86x2"],
    ["66x1 43x2", "66x1 46x2", "63x2 46x1", "73x2 48x1", "56x2 43x1", "53x2 40x1", "26x3", "20x3", "13x3",
     "48x2 43x1", "80x3", "83x3", "86x2"],
    garrison=(200, 3), names=[("Yamato", 166)], scatter=(210, 0))
rec("FREE HUNT IWO JIMA", 158, D, US, JAP, 514, 800, obj(5, 2, 20, 30),
    ["63x1 56x1", "46x2 43x2", "26x4", "3x2"],
    ["43x2 40x2", "26x4", "20x4", "13x2", "80x2", "83x2"],
    garrison=(200, 3))
rec("FLEET SUBMARINES", 196, M, JAP, US, 551, 250, obj(3, 10, 14, 20, 73, 2),
    ["18x4", "18x2 16x2", "16x4", "13x4", "83x2"],
    ["73x2 48x2", "73x1 63x1 43x2", "56x2 46x2", "53x2 40x2", "30x4", "3x4", "82x3"],
    garrison=(100, 1), scatter=(170, 0))
rec("KAMIKAZE", 172, M, JAP, US, 518, 300, obj(3, 8, 12, 16, 73, 3),
    ["83x4", "83x2 86x2", "86x4", "87x2", "80x4", "48x2 46x2", "13x2"],
    ["73x2 48x2", "73x2 48x2", "74x1 63x1 46x2", "56x2 43x2", "53x2 40x2", "71x2 30x2", "3x4", "80x2"],
    garrison=(100, 2))
rec("OPERATION SIDNEY", 54, M, JAP, GB, 551, 200, obj(3, 10, 14, 18, 56, 2),
    ["10x4", "13x4", "18x2 16x2", "53x2 48x2", "83x2"],
    ["56x2 46x2", "53x2 43x2", "50x2 40x2", "30x4", "20x4", "3x4", "80x2", "82x2"],
    garrison=(100, 2), defend=1)
rec("BOMBER OPERATION", 160, M, US, JAP, 510, 300, obj(3, 8, 12, 16, 63, 3),
    ["86x4", "87x4", "88x3", "80x3", "46x2 43x2"],
    ["63x2 46x2", "63x2 43x2", "66x1 56x1", "73x1 48x2", "53x2 40x2", "80x3", "83x2"],
    garrison=(100, 2))
rec("RAAF", 162, M, GB, JAP, 550, 300, obj(2, 3, 2, 1, turns=14),
    ["80x4", "81x2", "83x4", "86x3", "53x2 43x2", "30x4"],
    ["73x2 48x2", "56x2 46x2", "53x2 43x2", "63x1 50x1 40x2", "3x4", "6x2 20x2", "13x2", "83x3", "86x2"],
    attack=3, garrison=(100, 2))
rec("FREE HUNT PACIFIC", 165, D, US, JAP, 506, 1800, obj(5, 2, 40, 50),
    ["63x2", "73x2 48x2", "56x2 46x2", "43x4", "83x2"],
    ["66x1 63x1", "63x2 46x1", "73x2 48x1", "70x1 56x1", "56x2 46x1", "53x2 43x1", "50x2 40x1", "13x3",
     "16x2 10x1", "30x3", "20x3", "46x2 43x1", "83x3", "86x3"],
    garrison=(200, 3), scatter=(210, 0))
rec("FREE HUNT TORPEDOS", 167, D, JAP, US, 551, 1000, obj(5, 2, 30, 40),
    ["26x4", "26x4", "48x4", "56x2 48x2", "83x2"],
    ["23x4", "26x4", "43x2 40x2", "56x2 46x2", "53x2 43x2", "50x2 30x2", "80x2", "83x2"],
    garrison=(100, 2), scatter=(210, 0))
rec("FREE HUNT CONVOY", 170, D, GB, GER, 104, 1000, obj(6, turns=30),
    ["43x4", "46x4", "16x4", "86x3", "83x2"],
    ["3x2 20x2", "3x2 30x2", "6x2 20x2", "2x2 30x2", "3x2 43x2", "6x2 46x2", "2x2 20x2", "52x2 43x2",
     "56x2 46x2", "82x3"],
    garrison=(100, 1), scatter=(3, 6))
rec("FREE HUNT PEARL H.", 174, D, JAP, US, 522, 1200, obj(5, 2, 35, 45),
    ["73x2 48x2", "63x2", "56x2 46x2", "43x4", "13x2"],
    ["63x2 43x2", "63x1 53x1 43x2", "73x1 48x3", "56x2 40x2", "50x2 43x2", "30x4", "13x2 10x2", "80x3", "83x2"],
    garrison=(200, 2), scatter=(210, 0))
rec("MIDWAY II", 176, D, US, JAP, 512, 150, obj(2, 3, 2, 1, turns=12),
    ["56x1 53x1", "46x2 43x2", "30x4", "80x2"],
    ["63x1 56x1", "53x1 43x3", "40x2 26x2", "13x2"],
    attack=2)

# --------------------------------------------------------------- checking

_maps = {}


def built(n):
    if n not in _maps:
        _maps[n] = mapgen.build(n)
    return _maps[n]


def units(groups):
    return sum(g[1] + (g[3] if g[0] else 0) for g in groups if g[0])


def classes(groups):
    out = {}
    for c1, n1, c2, n2 in groups:
        if c1:
            out[c1] = out.get(c1, 0) + n1
            if c2:
                out[c2] = out.get(c2, 0) + n2
    return out


def slot_pairs(groups):
    cl = classes(groups)
    one = sum(n for c, n in cl.items() if c < 50 or 90 <= c < 100)
    two = sum(n for c, n in cl.items() if 50 <= c < 80)
    return two + (one + 1) // 2


def check(r):
    problems = []
    if r["type"] == C:
        return problems
    m = built(r["map"])
    side1 = [p for p in m.ports if p["code"] in (1, 3)]
    side2 = [p for p in m.ports if p["code"] in (2, 4)]
    pc, cc = classes(r["P"]), classes(r["C"])
    if units(r["P"]) > 89 or units(r["C"]) > 100:
        problems.append("too many units")
    if any(g[1] + g[3] > 4 for g in r["C"] if g[0]):
        problems.append("a computer group holds more than 4 units")
    if any(g[1] + g[3] > 3 and not 80 <= g[0] <= 89 for g in r["C"] if g[0]):
        problems.append("a computer group of four ships can never patrol")
    if len(r["P"]) > 20 or len(r["C"]) > 20:
        problems.append("more than 20 groups")
    if slot_pairs(r["P"]) > 34 or slot_pairs(r["C"]) > 34:
        problems.append("too many ships for the entry zones")
    if any(c in PLANES for c in pc) and not side1:
        problems.append("player planes without a player port")
    if any(c in PLANES for c in cc) and not side2:
        problems.append("computer planes without a computer port")
    if r["garrison"][0] and not side2:
        problems.append("a garrison without computer ports")
    t = r["o1"]["Type"]
    if t == 1 and not any(p["code"] == 2 for p in m.ports):
        problems.append("conquest objective without computer major ports")
    if t == 2 and sum(1 for p in m.ports if p["code"] == 1) < r["o1"]["Major"]:
        problems.append("defence objective with fewer player major ports than the major threshold")
    if t == 3 and cc.get(r["o1"]["Class"], 0) < r["o1"]["Count"]:
        problems.append("elimination objective: too few ships of the class on the computer's side")
    if t == 4 and pc.get(r["o1"]["Class"], 0) < r["o1"]["Major"]:
        problems.append("escort objective: too few convoy ships")
    if t in (1, 3, 5) and not (r["o1"]["Major"] <= r["o1"]["Victory"] <= r["o1"]["Minor"]):
        problems.append("turn thresholds out of order")
    if t in (2, 4) and not (r["o1"]["Major"] >= r["o1"]["Victory"] >= r["o1"]["Minor"]):
        problems.append("count thresholds out of order")
    res = r["restriction"]
    every = dict(pc)
    for k, v in cc.items():
        every[k] = every.get(k, 0) + v
    if res == 2 and any(c in SUBS for c in every):
        problems.append("submarines in a storm")
    if res in (3, 4) and any(c in PLANES for c in every):
        problems.append("planes where planes cannot operate")
    if res == 4 and any(c in CARRIERS for c in every):
        problems.append("carriers in bad weather")
    for name, cls in r["names"]:
        side = cc if cls > 100 else pc
        if side.get(cls % 100 if cls > 100 else cls, 0) == 0:
            problems.append(f"named ship {name}: no class {cls}")
    return problems


def fixed_positions(r):
    if r["fixed"] != "pearl":
        return []
    m = built(r["map"])
    berths = mapgen.find_berths(m, 1, 6)
    return [(c, x, y) for c, (x, y) in zip([63, 63, 63, 53, 73, 48], berths)]


# ---------------------------------------------------------------- writing

def objective_text(o):
    return " ".join(f"{k} {o[k]}" for k in ("Type", "Major", "Victory", "Minor", "Class", "Count", "Port", "Turns"))


def write_source(path):
    out = ["# Keelhaven scenario catalogue source, compiled into BAZE/SCEN/SCENARIO.FLS by the build.",
           "# One block per record, in file order; every field is named.  Nations: USA GERMANY BRITAIN JAPAN.",
           "# GameType: death-match, mission or campaign.  Objective types: 1 conquer the enemy major ports,",
           "# 2 defend your major ports, 3 eliminate ships of a class, 4 escort ships to a port, 5 destroy all",
           "# enemy units, 6 destroy transporters.  ShipClass above 100 names a computer ship.",
           ""]
    for i, r in enumerate(R, 1):
        m = built(r["map"]) if r["map"] else None
        fixed = fixed_positions(r)
        names = r["names"] + [("", 0)] * (2 - len(r["names"]))
        out.append(f"record {i}")
        out.append(f"  Key              {r['key']}")
        out.append(f"  GameType         {TYPE_WORD[r['type']]}")
        out.append(f"  Title            \"{r['title']}\"")
        out.append(f"  PlayerNation     {NATION_WORD[r['player']]}")
        out.append(f"  EnemyNation      {NATION_WORD[r['enemy']]}")
        out.append(f"  CampaignKeys     {' '.join(map(str, r['campaign'])) if r['campaign'] else 'none'}")
        out.append(f"  MapNumber        {r['map']}")
        out.append(f"  Region           {m.chart['region'] if m else 0}")
        out.append(f"  PlayerPP         {r['pp']}")
        out.append(f"  GarrisonStrength {r['garrison'][0]}")
        out.append(f"  GarrisonKinds    {r['garrison'][1]}")
        out.append(f"  AttackPeriod     {r['attack']}")
        out.append(f"  Restriction      {r['restriction']}")
        out.append(f"  DefendPorts      {r['defend']}")
        out.append(f"  Objective1       {objective_text(r['o1'])}")
        out.append(f"  Objective2       {objective_text(r['o2'])}")
        out.append(f"  ShipName1        \"{names[0][0]}\"")
        out.append(f"  ShipClass1       {names[0][1]}")
        out.append(f"  ShipName2        \"{names[1][0]}\"")
        out.append(f"  ShipClass2       {names[1][1]}")
        out.append(f"  ScatterFamily1   {r['scatter'][0]}")
        out.append(f"  ScatterFamily2   {r['scatter'][1]}")
        out.append(f"  FixedPositions   {', '.join(f'{c} {x} {y}' for c, x, y in fixed) if fixed else 'none'}")
        out.append(f"  FixedHeading     {4 if fixed else 0}")
        out.append("end")
        out.append("")
    with open(path, "w") as f:
        f.write("\n".join(out))


def block_line(groups):
    cells = list(groups) + [(0, 0, 0, 0)] * (20 - len(groups))
    return "0   " + "   ".join(f"{a} {b} {c} {d}" for a, b, c, d in cells)


def write_forces(path):
    out = ["0 Keelhaven forces: for each scenario key K, block K (the player) and block K+1 (the computer);",
           "0 after a block's key line: one unused 0, then 20 groups of class, count, class, count."]
    for r in R:
        if r["type"] == C:
            continue
        out.append(f"{r['key']} {r['title']}: player")
        out.append(block_line(r["P"]))
        out.append(f"{r['key'] + 1} {r['title']}: computer")
        out.append(block_line(r["C"]))
    with open(path, "w") as f:
        f.write("\n".join(out) + "\n")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.join(here, "..", "..")
    assert len(R) == 72, len(R)
    bad = 0
    keys = [r["key"] for r in R]
    assert len(set(keys)) == len(keys), "keys repeat"
    blocks = [k for r in R if r["type"] != C for k in (r["key"], r["key"] + 1)]
    assert len(set(blocks)) == len(blocks), "a key equals another key + 1"
    for i, r in enumerate(R, 1):
        for p in check(r):
            print(f"record {i} {r['title']}: {p}", file=sys.stderr)
            bad += 1
    write_source(os.path.join(root, "data", "scenarios.txt"))
    write_forces(os.path.join(root, "data", "BAZE", "TAKT.TXT"))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
