#!/usr/bin/env python3
"""Writes the four name files BAZE/IME/F30_N*.TXT in their fixed-width form:
a header line with the class in a 4-character field, then two to four lines
of the same field followed by five names of exactly 16 characters.
Ship names are historical names of each navy's ships and squadrons, or
plausible ones of the same kind.  Usage: tools/mapgen/namefiles.py
"""
import os

KEYS = {2: "Light Transporter", 3: "Transporter", 6: "Heavy Transporter", 10: "Light Submarine", 13: "Submarine",
        16: "Heavy Submarine", 20: "Corvette", 23: "Patrol Boat", 26: "Torpedo Boat", 30: "Frigate",
        40: "Light Destroyer", 43: "Destroyer", 46: "Heavy Destroyer", 50: "Light Cruiser", 53: "Cruiser",
        56: "Heavy Cruiser", 63: "Battleship", 66: "Heavy Battleship", 70: "Light Air. Carrier",
        73: "Air. Carrier", 76: "Heavy Air.Carrier", 80: "Fighter", 83: "Naval", 86: "Bomber",
        93: "Auxiliary ship", 100: "Light Port Artillery", 103: "Port Artillery", 106: "Heavy Port Artillery"}


def numbered(fmt, first, n, step=1):
    return [fmt.format(first + i * step) for i in range(n)]


USA = {
    2: "Patrick Henry, Star of Oregon, John Randolph, Paul Hamilton, Robert Peary, John W. Brown, Henry Bacon, "
       "Zane Grey, Mark Twain, Joseph Story, Betsy Ross, Nathan Hale, Ethan Allen, Sam Houston, Kit Carson",
    3: "President Polk, Mount Vernon, Wakefield, West Point, Hermitage, Monticello, Lurline, Matsonia, Mariposa, "
       "Monterey, Lafayette, Manhattan, Washington, America, Uruguay, Argentina, Brazil, Chateau Thierry, "
       "St. Mihiel, Republic",
    6: "Cimarron, Neosho, Platte, Sabine, Salamonie, Kaskaskia, Guadalupe, Chicopee, Housatonic, Kankakee",
    10: "S-18, S-23, S-28, S-30, S-35, S-37, S-38, S-39, S-41, S-44, S-45, S-46, S-47, S-42, S-40",
    13: "Gato, Grayback, Wahoo, Flasher, Tang, Barb, Silversides, Harder, Trigger, Bowfin, Growler, Guardfish, "
        "Seawolf, Jack, Rasher, Parche, Sealion, Sculpin, Tautog, Albacore",
    16: "Argonaut, Narwhal, Nautilus, Dolphin, Cachalot, Cuttlefish, Balao, Archerfish, Batfish, Spadefish, "
        "Sailfish, Tirante, Pampanito, Cod, Drum",
    20: "Temptress, Surprise, Spry, Saucy, Restless, Ready, Impulse, Fury, Haste, Intensity, Alacrity, Courage",
    23: "PC-461, PC-552, PC-565, PC-617, PC-1119, PC-1168, PC-1261, PC-1603, PC-815, PC-1129",
    26: "PT-109, PT-41, PT-59, PT-157, PT-34, PT-35, PT-31, PT-32, PT-167, PT-105, PT-617, PT-658, PT-796, "
        "PT-77, PT-79",
    30: "Tacoma, Sausalito, Hoquiam, Pasco, Albuquerque, Everett, Pocatello, Brownsville, Grand Forks, Casper, "
        "Pueblo, Grand Island, Annapolis, Bangor, Key West",
    40: "Clemson, Ward, Allen, Schley, Chew, Stewart, Pope, John D. Ford, Paul Jones, Parrott, Edsall, Alden, "
        "Whipple, Peary, Pillsbury",
    43: "Fletcher, Nicholas, O'Bannon, Chevalier, Strong, Taylor, De Haven, Saufley, Radford, Jenkins, "
        "La Vallette, Waller, Pringle, Stanly, Johnston, Hoel, Heermann, Kidd, Sullivans, Laffey",
    46: "Allen M. Sumner, Moale, Ingraham, Cooper, English, Charles Ausburne, Haynsworth, John W. Weeks, "
        "Hank, Wallace L. Lind, Borie, Compton, Gainard, Soley, Harlan R. Dickson, Hugh Purvis, Barton, Walke, "
        "Laffey, O'Brien",
    50: "Atlanta, Juneau, San Diego, San Juan, Oakland, Reno, Flint, Tucson, Brooklyn, Phoenix, Boise, Helena, "
        "Honolulu, St. Louis, Nashville",
    53: "Cleveland, Columbia, Montpelier, Denver, Santa Fe, Birmingham, Mobile, Biloxi, Houston, Vincennes, "
        "Miami, Astoria, Oklahoma City, Little Rock, Galveston",
    56: "Chicago, Houston, Northampton, Chester, Louisville, Portland, Indianapolis, New Orleans, Astoria, "
        "Minneapolis, Tuscaloosa, San Francisco, Quincy, Vincennes, Wichita, Baltimore, Boston, Canberra, "
        "Pittsburgh, Saint Paul",
    63: "Arizona, Oklahoma, Nevada, Pennsylvania, California, Tennessee, Maryland, West Virginia, Colorado, "
        "Mississippi, Idaho, New Mexico, Texas, New York, Arkansas",
    66: "Iowa, New Jersey, Missouri, Wisconsin, North Carolina, Washington, South Dakota, Indiana, "
        "Massachusetts, Alabama",
    70: "Independence, Princeton, Belleau Wood, Cowpens, Monterey, Langley, Cabot, Bataan, San Jacinto, "
        "Long Island",
    73: "Enterprise, Yorktown, Hornet, Lexington, Saratoga, Wasp, Essex, Intrepid, Franklin, Ticonderoga, "
        "Randolph, Bunker Hill, Hancock, Bennington, Shangri-La",
    76: "Midway, Franklin D. Roosevelt, Coral Sea, Ranger, Antietam, Boxer, Lake Champlain, Princeton, "
        "Tarawa, Valley Forge",
    80: "VF-2, VF-3, VF-5, VF-6, VF-8, VF-9, VF-10, VF-15, VF-16, VF-17, VMF-121, VMF-214, VMF-221, VMF-223, "
        "VMF-211",
    83: "VT-8, VT-6, VT-3, VT-5, VB-2, VB-3, VB-5, VB-6, VB-8, VS-5, VS-6, VS-8, VMSB-241, VMSB-231, VP-44",
    86: "5th Bomb Group, 11th Bomb Group, 19th Bomb Group, 22nd Bomb Group, 38th Bomb Group, 43rd Bomb Group, "
        "90th Bomb Group, 307th Bomb Grp, 345th Bomb Grp, 494th Bomb Grp",
    93: "Vestal, Medusa, Prometheus, Dixie, Whitney, Holland, Fulton, Sperry, Pelias, Bushnell",
    100: numbered("Battery {}", 1, 10),
    103: "Battery Hawkins, Battery Closson, Battery Williston, Battery Hatch, Battery Arizona, Battery Hawaii, "
         "Battery Selfridge, Battery Randolph, Battery Harlow, Battery Jackson",
    106: "Battery Hamilton, Battery Davis, Battery Granger, Battery Dudley, Battery Kirkpatrick, Battery Pennsylv, "
         "Battery Ricker, Battery Montgomery, Battery Chandler, Battery Birkhimer",
}

GERMANY = {
    2: "Altmark, Nordmark, Uckermark, Dithmarschen, Ermland, Franken, Spichern, Ill, Egerland, Esso Hamburg",
    3: "Goya, Cap Arcona, Wilhelm Gustloff, Steuben, Robert Ley, Deutschland, Hamburg, Potsdam, Pretoria, "
       "Monte Rosa, Monte Olivia, Berlin, Hansa, Antonio Delfino, Ubena",
    6: "Wolfsburg, Sperrbrecher 1, Sperrbrecher 4, Sperrbrecher 6, Lech, Weser, Elbe, Spree, Warthe, Tannenfels",
    10: "U-9, U-18, U-19, U-20, U-23, U-24, U-56, U-57, U-58, U-59, U-60, U-61, U-62, U-120, U-121",
    13: "U-47, U-99, U-100, U-48, U-96, U-552, U-556, U-564, U-568, U-751, U-81, U-331, U-559, U-571, U-73, "
        "U-201, U-203, U-94, U-753, U-432",
    16: "U-37, U-38, U-103, U-107, U-123, U-124, U-130, U-160, U-178, U-181, U-196, U-511, U-862, U-183, U-532",
    20: "F 1, F 2, F 3, F 4, F 5, F 6, F 7, F 8, F 9, F 10, Grille, Brummer",
    23: "V 5901, V 5902, V 6111, V 6112, V 1501, V 1502, UJ 1101, UJ 1102, UJ 1201, UJ 1202",
    26: "Moewe, Falke, Greif, Kondor, Albatros, Seeadler, Iltis, Jaguar, Leopard, Luchs, Tiger, Wolf, S-38, "
        "S-100, S-130",
    30: "T 22, T 23, T 24, T 25, T 26, T 27, T 28, T 29, T 30, T 31, T 32, T 33, T 34, T 35, T 36",
    40: "T 1, T 2, T 3, T 4, T 5, T 6, T 7, T 8, T 9, T 10, T 11, T 12, T 13, T 14, T 15",
    43: "Georg Thiele, Max Schultz, Richard Beitzen, Paul Jacobi, Theodor Riedel, Hermann Schoemann, "
        "Bruno Heinemann, Wolfgang Zenker, Hans Lody, Bernd von Arnim, Erich Giese, Erich Koellner, Friedrich Ihn, "
        "Erich Steinbrinck, Friedrich Eckoldt, Diether v Roeder, Hans Luedemann, Hermann Kuenne, Karl Galster, "
        "Wilhelm Heidkamp",
    46: "Z 23, Z 24, Z 25, Z 26, Z 27, Z 28, Z 29, Z 30, Z 31, Z 32, Z 33, Z 34, Z 37, Z 38, Z 39",
    50: "Emden, Koenigsberg, Karlsruhe, Koeln, Leipzig, Nuernberg, Magdeburg, Dresden, Stettin, Danzig",
    53: "Deutschland, Admiral Scheer, Graf Spee, Luetzow, Seydlitz, Bluecher, Hipper, Kiel, Stuttgart, Frankfurt",
    56: "Admiral Hipper, Bluecher, Prinz Eugen, Seydlitz, Luetzow, Roon, Yorck, Goeben, Moltke, Derfflinger",
    63: "Scharnhorst, Gneisenau, Schlesien, Schleswig-Holst, Hannover, Elsass, Hessen, Lothringen, Preussen, "
        "Braunschweig",
    66: "Bismarck, Tirpitz, Friedrich d. Gr., Grossdeutschland, Ostmark, Sachsen, Baden, Bayern, Wuerttemberg, "
        "Thueringen",
    70: "Weser, Elbe, Jade, Europa, Potsdam, Gneisenau II, Hansa, Ostpreussen, Pommern, Holstein",
    73: "Graf Zeppelin, Peter Strasser, Traeger C, Traeger D, Seydlitz II, Lilienthal, "
        "Immelmann, Boelcke, Richthofen, Oswald Boelcke",
    76: "Zeppelin II, Strasser II, Deutschland II, Kaiser, Koenig, Markgraf, Kronprinz, Nassau, Posen, Rheinland",
    80: "I./JG 2, II./JG 2, I./JG 26, II./JG 26, III./JG 26, I./JG 51, II./JG 52, III./JG 53, I./JG 54, "
        "II./JG 3, III./JG 27, I./JG 77, II./ZG 76",
    83: "Kuestenflieger 1, KuFlGr 106, KuFlGr 506, KuFlGr 706, KuFlGr 906, BFGr 196, I./KG 26, II./KG 26, "
        "III./KG 26, I./KG 30",
    86: "KG 1, KG 2, KG 3, KG 4, KG 26, KG 27, KG 40, KG 51, KG 53, KG 55, KG 76, KG 77, KG 100, KG 200, KG 30",
    93: "Sperrbrecher, Nordmeer, Hela, Tsingtau, Tanga, Weichsel, Saar, Isar, Donau, Lech",
    100: numbered("Batterie {}", 1, 10),
    103: "Batterie Todt, Batterie Lindemann, Batterie Grosser Kf, Batterie Oldenburg, Batterie Friedrich, "
         "Batterie Hamburg, Batterie Yorck, Batterie Mirus, Batterie Vara, Batterie Longues",
    106: "Batterie Todt II, Batterie Siegfried, Batterie Elefant, Batterie Prinz H, Batterie Gneisenau, "
         "Batterie Moltke, Batterie Roon, Batterie Wilhelm, Batterie Kaiser, Batterie Koenig",
}

BRITAIN = {
    2: "Empire Star, Empire Song, Empire Hope, Port Chalmers, Melbourne Star, Dorset, Ohio, Clan Ferguson, "
       "Deucalion, Glenorchy, Brisbane Star, Rochester Castle, Waimarama, Wairangi, Santa Elisa",
    3: "Queen Mary, Queen Elizabeth, Aquitania, Mauretania, Andes, Orion, Strathaird, Strathnaver, Orcades, "
       "Otranto, Oronsay, Arundel Castle, Capetown Castle, Athlone Castle, Durban Castle, Windsor Castle, "
       "Duchess of York, Empress Britain, Laconia, Lancastria",
    6: "Brown Ranger, Dingledale, Olna, Echodale, Wave Monarch, Wave King, Arndale, Cedardale, Bishopdale, "
       "Rapidol",
    10: "Unity, Ursula, Undine, Upholder, Urge, Utmost, Upright, Unbeaten, Umbra, Unruffled, Ultor, Unison, "
        "Unshaken, Unbroken, United",
    13: "Triton, Truant, Trident, Thrasher, Torbay, Turbulent, Tally-Ho, Tantalus, Thorn, Trenchant, Taurus, "
        "Telemachus, Tireless, Tactician, Sealion, Seraph, Storm, Stubborn, Safari, Splendid",
    16: "Thames, Severn, Clyde, Oberon, Odin, Orpheus, Osiris, Otus, Parthian, Perseus, Proteus, Rainbow, Regent, "
        "Rorqual, Porpoise",
    20: "Flower, Gladiolus, Periwinkle, Hibiscus, Arbutus, Snowflake, Sunflower, Vetch, Azalea, Camellia, "
        "Clematis, Dianthus",
    23: "ML 306, ML 160, ML 192, ML 262, ML 298, ML 443, ML 447, ML 457, ML 177, ML 156",
    26: "MTB 74, MTB 102, MTB 218, MTB 236, MTB 345, MTB 617, MTB 666, MGB 314, MGB 77, MGB 81, MTB 30, "
        "MTB 31, MTB 32, MTB 41, MTB 48",
    30: "Rother, Spey, Exe, Swale, Tay, Jed, Kale, Ness, Nith, Rother II, Wear, Waveney, Tweed, Test, Trent",
    40: "Hunt, Atherstone, Berkeley, Cattistock, Cleveland, Eglinton, Exmoor, Fernie, Garth, Hambledon, "
        "Holderness, Meynell, Mendip, Pytchley, Quorn",
    43: "Kelly, Kashmir, Kipling, Kelvin, Jervis, Javelin, Jupiter, Jackal, Janus, Nubian, Cossack, Maori, "
        "Zulu, Sikh, Tartar, Ashanti, Eskimo, Mashona, Matabele, Punjabi",
    46: "Onslow, Obedient, Orwell, Offa, Oribi, Onslaught, Milne, Matchless, Meteor, Musketeer, Marne, Martin, "
        "Vampire, Vendetta, Napier",
    50: "Perth, Sydney, Hobart, Achilles, Ajax, Leander, Neptune, Orion, Arethusa, Penelope, Aurora, Galatea, "
        "Dido, Naiad, Phoebe",
    53: "Exeter, York, Belfast, Edinburgh, Sheffield, Glasgow, Southampton, Liverpool, Manchester, Gloucester, "
        "Newcastle, Birmingham, Fiji, Mauritius, Kenya",
    56: "Australia, Canberra, Shropshire, Dorsetshire, Cornwall, Norfolk, Suffolk, Kent, Berwick, Cumberland, "
        "Sussex, London, Devonshire, Hawkins, Frobisher",
    63: "Warspite, Valiant, Queen Elizabeth, Barham, Malaya, Royal Oak, Royal Sovereign, Revenge, Resolution, "
        "Ramillies, Nelson, Rodney, Hood, Renown, Repulse",
    66: "King George V, Prince of Wales, Duke of York, Anson, Howe, Vanguard, Lion, Temeraire, Conqueror, "
        "Thunderer",
    70: "Hermes, Argus, Eagle, Unicorn, Colossus, Glory, Venerable, Vengeance, Ocean, Theseus",
    73: "Ark Royal, Illustrious, Formidable, Victorious, Indomitable, Implacable, Indefatigable, Furious, "
        "Courageous, Glorious",
    76: "Audacious, Irresistible, Eagle II, Malta, New Zealand, Gibraltar, Africa, Centaur, Albion, Bulwark",
    80: "No. 1 Sqn, No. 17 Sqn, No. 32 Sqn, No. 41 Sqn, No. 54 Sqn, No. 74 Sqn, No. 92 Sqn, No. 242 Sqn, "
        "No. 303 Sqn, No. 609 Sqn, No. 75 Sqn RAAF, No. 76 Sqn RAAF, 800 NAS, 801 NAS, 806 NAS",
    83: "810 NAS, 815 NAS, 818 NAS, 820 NAS, 825 NAS, 827 NAS, 830 NAS, 832 NAS, No. 10 Sqn RAAF, "
        "No. 11 Sqn RAAF",
    86: "No. 9 Sqn, No. 12 Sqn, No. 44 Sqn, No. 49 Sqn, No. 50 Sqn, No. 57 Sqn, No. 61 Sqn, No. 83 Sqn, "
        "No. 97 Sqn, No. 617 Sqn, No. 2 Sqn RAAF, No. 13 Sqn RAAF, No. 22 Sqn RAAF, No. 30 Sqn RAAF, "
        "No. 100 Sqn RAAF",
    93: "Resource, Woolwich, Hecla, Tyne, Maidstone, Forth, Medway, Alecto, Lucia, Greenwich",
    100: numbered("No. {} Battery", 1, 10),
    103: "Wrens Nest, Nothe Fort, Needles, Hurst Castle, Fort Blockhouse, Newhaven Fort, Dover Castle, "
         "South Foreland, Fort Siloso, Fort Canning",
    106: "Connaught Bty, Buona Vista, Johore Battery, Wig Battery, Winnie, Pooh, Clem, Jane, Bruce, Fort Nepean",
}

JAPAN = {
    2: "Shinsei Maru, Kinugasa Maru, Azumasan Maru, Kyushu Maru, Sasako Maru, Sado Maru, Nankai Maru, Canberra Maru, "
       "Arizona Maru, Nagara Maru, Brisbane Maru, Kumagawa Maru, Shinanogawa Maru, Yamaura Maru, Hirokawa Maru",
    3: "Hie Maru, Rio de Janeiro Maru, Aikoku Maru, Hokoku Maru, Heian Maru, Kimikawa Maru, Kamikawa Maru, "
       "Kongo Maru, Kinryu Maru, Toa Maru, Argun Maru, Yamato Maru, Hakone Maru, Tango Maru, Ryusei Maru, "
       "Teia Maru, Awa Maru, Tatsuta Maru, Taiyo Maru, Kamakura Maru",
    6: "Shiretoko, Tsurumi, Hayatomo, Naruto, Ondo, Kazahaya, Erimo, Sata, Notoro, Iro",
    10: "Ro-33, Ro-34, Ro-100, Ro-101, Ro-102, Ro-103, Ro-104, Ro-105, Ro-106, Ro-107, Ro-108, Ro-109, Ro-110, "
        "Ro-111, Ro-112",
    13: "I-16, I-17, I-19, I-20, I-21, I-22, I-24, I-25, I-26, I-27, I-28, I-29, I-168, I-169, I-170, I-171, "
        "I-172, I-173, I-174, I-175",
    16: "I-7, I-8, I-9, I-10, I-11, I-12, I-400, I-401, I-402, I-58, I-52, I-56, I-47, I-36, I-37",
    20: "Shimushu, Kunashiri, Hachijo, Ishigaki, Etorofu, Matsuwa, Sado, Oki, Mutsure, Iki, Tsushima, Wakamiya",
    23: "Ch-1, Ch-2, Ch-3, Ch-4, Ch-13, Ch-14, Ch-15, Ch-16, Ch-17, Ch-18",
    26: "Chidori, Manazuru, Tomozuru, Hatsukari, Otori, Hiyodori, Hayabusa, Kasasagi, Kiji, Kari, Sagi, "
        "Hato, Gyoraitei 1, Gyoraitei 2, Gyoraitei 3",
    30: "Mikura, Miyake, Awaji, Nomi, Kurahashi, Yashiro, Chiburi, Kusagaki, Hiburi, Daito, Ukuru, Okinawa, "
        "Amami, Aguni, Shinnan",
    40: "Minekaze, Sawakaze, Okikaze, Shimakaze, Nadakaze, Yakaze, Hakaze, Shiokaze, Akikaze, Yukaze, Tachikaze, "
        "Hokaze, Nokaze, Namikaze, Numakaze",
    43: "Fubuki, Shirayuki, Hatsuyuki, Murakumo, Shinonome, Usugumo, Shirakumo, Isonami, Uranami, Ayanami, "
        "Shikinami, Asagiri, Yugiri, Amagiri, Sagiri, Oboro, Akebono, Sazanami, Ushio, Akatsuki",
    46: "Kagero, Shiranui, Kuroshio, Oyashio, Hayashio, Natsushio, Hatsukaze, Yukikaze, Amatsukaze, "
        "Tokitsukaze, Urakaze, Isokaze, Hamakaze, Tanikaze, Nowaki",
    50: "Tenryu, Tatsuta, Kuma, Tama, Kitakami, Oi, Kiso, Nagara, Isuzu, Natori, Yura, Kinu, Abukuma, Sendai, "
        "Jintsu",
    53: "Naka, Yubari, Agano, Noshiro, Yahagi, Sakawa, Oyodo, Kashima, Katori, Kashii",
    56: "Furutaka, Kako, Aoba, Kinugasa, Myoko, Nachi, Haguro, Ashigara, Takao, Atago, Maya, Chokai, Mogami, "
        "Mikuma, Suzuya, Kumano, Tone, Chikuma, Ibuki, Kurama",
    63: "Kongo, Hiei, Kirishima, Haruna, Fuso, Yamashiro, Ise, Hyuga, Nagato, Mutsu",
    66: "Yamato, Musashi, Shinano, Kii, Owari, Tosa, Amagi, Akagi II, Atago II, Takao II",
    70: "Hosho, Ryujo, Zuiho, Shoho, Ryuho, Chitose, Chiyoda, Junyo, Hiyo, Unryu",
    73: "Akagi, Kaga, Soryu, Hiryu, Shokaku, Zuikaku, Taiho, Amagi, Katsuragi, Kasagi, Aso, Ikoma",
    76: "Shinano, Taiho II, Kurama II, Ikoma II, Tsukuba, Iwaki, Chichibu, Aso II, Unebi, Yahazu",
    80: "Tainan Ku, 3rd Ku, 202nd Ku, 204th Ku, 251st Ku, 253rd Ku, 261st Ku, 263rd Ku, 281st Ku, 301st Ku, "
        "343rd Ku, 201st Ku, 652nd Ku, 601st Ku, 653rd Ku",
    83: "Akagi Kanko, Kaga Kanko, Soryu Kanko, Hiryu Kanko, Shokaku Kanko, Zuikaku Kanko, Akagi Kanbaku, "
        "Kaga Kanbaku, Soryu Kanbaku, Hiryu Kanbaku",
    86: "Genzan Ku, Mihoro Ku, Kanoya Ku, Takao Ku, Misawa Ku, Kisarazu Ku, 705th Ku, 751st Ku, 752nd Ku, "
        "761st Ku, 701st Ku, 702nd Ku, 753rd Ku, 755th Ku, 721st Ku",
    93: "Akashi, Asahi, Hayasui, Mamiya, Kamoi, Takasaki, Tsurugisaki, Jingei, Chogei, Karasaki",
    100: numbered("Hodai {}", 1, 10),
    103: "Kannonzaki, Futtsu, Jogashima, Tsurugizaki, Sunosaki, Tateyama, Sarushima, Miura, Kurihama, Hashirimizu",
    106: "Okinoshima, Tsushima, Iki Hodai, Kyosen Hodai, Shimonoseki, Hayatomo, Hiroshima, Kure Hodai, "
         "Maizuru Hodai, Sasebo Hodai",
}


def names_of(entry):
    items = entry if isinstance(entry, list) else [s.strip() for s in entry.split(",")]
    out = []
    for s in items:
        s = s[:15]
        if s not in out:
            out.append(s)
    n = 20 if len(out) >= 20 else 15 if len(out) >= 15 else 10
    if len(out) < 10:
        raise SystemExit(f"fewer than 10 names: {items}")
    return out[:n]


def write(path, table):
    lines = []
    for key, title in KEYS.items():
        names = names_of(table[key])
        field = f"{key:>4}"
        lines.append(f"{field} {title}")
        for i in range(0, len(names), 5):
            lines.append(field + "".join(f"{n:<16}" for n in names[i:i + 5]))
    lines.append("   0")
    lines.append("   0")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = os.path.join(here, "..", "..", "data", "BAZE", "IME")
    os.makedirs(folder, exist_ok=True)
    for name, table in (("USA", USA), ("GER", GERMANY), ("BRI", BRITAIN), ("JAP", JAPAN)):
        write(os.path.join(folder, f"F30_N{name}.TXT"), table)


if __name__ == "__main__":
    main()
