#!/usr/bin/env python3
"""Writes the keyboard road's scenes and their interface templates as JSON under assets/.

The road: Title -> Story -> Job -> Salary (salary, then archetypes) -> Hub -> Run, with the Unlock,
Gym and NewCareer scenes beside it. Run from the repository root; the output is committed.
"""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets")

INK = [0.1, 0.1, 0.12, 1]
PAPER = [0.95, 0.93, 0.88, 1]
NAVY = [0.1, 0.13, 0.2, 0.96]
GOLD = [0.95, 0.72, 0.2, 1]
WHITE = [1, 1, 1, 1]
GREY = [0.6, 0.62, 0.68, 1]
RED = [0.85, 0.15, 0.12, 1]
CLICK = "SoundBanks/MenuClick"


def rect(pos=(0, 0), size=(100, 100), amin=(0.5, 0.5), amax=None, pivot=(0.5, 0.5)):
    amax = amax or amin
    return {"$type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax),
            "anchoredPosition": list(pos), "sizeDelta": list(size), "pivot": list(pivot)}


def image(color):
    return {"$type": "Image", "color": color}


def text(t, size=40, align="MiddleCenter", color=WHITE, bold=False):
    c = {"$type": "Text", "text": t, "fontSize": size, "alignment": align, "color": color}
    if bold:
        c["fontStyle"] = "Bold"
    return c


def button():
    return {"$type": "Button", "normalColor": WHITE, "highlightedColor": [0.92, 0.95, 1, 1],
            "pressedColor": [0.7, 0.7, 0.75, 1], "selectedColor": [1, 0.93, 0.7, 1],
            "disabledColor": [0.5, 0.5, 0.5, 0.5]}


def node(name, comps=None, children=None, active=True, transform=None, layer=None):
    o = {"name": name}
    if not active:
        o["active"] = False
    if layer is not None:
        o["layer"] = layer
    if transform:
        o["transform"] = transform
    o["components"] = comps or []
    if children:
        o["children"] = children
    return o


def label(name, t, pos, size, font=40, align="MiddleCenter", color=WHITE, bold=False, amin=(0.5, 0.5), active=True):
    return node(name, [rect(pos, size, amin), text(t, font, align, color, bold)], active=active)


def fill(name, color, children=None, active=True):
    return node(name, [rect((0, 0), (0, 0), (0, 0), (1, 1)), image(color)], children, active)


def text_button(name, t, pos, size, extra=None, color=GOLD, font=44, ink=INK):
    comps = [rect(pos, size), image(color), button()] + (extra or [])
    return node(name, comps, [node("Label", [rect((0, 0), (0, 0), (0, 0), (1, 1)), text(t, font, "MiddleCenter", ink, True)])])


def border(name="Border", grow=16, color=GOLD, active=False):
    # A frame of four strips around its parent.
    bars = []
    for bar, amin, amax, pos, size in (("Top", (0, 1), (1, 1), (0, 0), (grow, 6)),
                                         ("Bottom", (0, 0), (1, 0), (0, 0), (grow, 6)),
                                         ("Left", (0, 0), (0, 1), (0, 0), (6, grow)),
                                         ("Right", (1, 0), (1, 1), (0, 0), (6, grow))):
        bars.append(node(bar, [rect(pos, size, amin, amax), image(color)]))
    return node(name, [rect((0, 0), (0, 0), (0, 0), (1, 1))], bars, active)


def managers(data_scene=None, archetypes=False):
    objs = [{"template": "Templates/Managers/Services", "name": "Services"}]
    data = {"template": "Templates/Managers/Data", "name": "Data"}
    if data_scene:
        data["overrides"] = [{"component": "DataManager", "fields": {"currentScence": data_scene}}]
    objs.append(data)
    comps = [{"$type": "PlayerPromotion"}]
    if archetypes:
        comps.append(unlock_manager())
    return objs, comps


def run_archetypes():
    """The run's unlock list: unlocks are saved by their index in it, so every scene keeps its order."""
    with open(os.path.join(ROOT, "Scenes", "Run.json")) as f:
        run = json.load(f)
    for o in run["objects"]:
        for c in o.get("components", []):
            if c.get("$type") == "UnlockManager":
                return c["_archetypes"]
    raise SystemExit("Run.json has no UnlockManager")


def unlock_manager():
    archetypes = run_archetypes()
    return {"$type": "UnlockManager", "unlocked": [0] * len(archetypes), "_archetypes": archetypes}


def camera(pos=(0, 2.2, -9), rot=(6, 0, 0), follow=False, extra=None):
    """`extra`: the menu cameras' own behaviours, after the manager."""
    comps = [{"$type": "Camera", "fieldOfView": 50}, {"$type": "CameraManager"}]
    if follow:
        comps.insert(1, {"$type": "CameraFloorMovement", "_canFollowHero": True, "_canFollowHeroX": True,
                         "_minHeroX": -8, "_maxHeroX": 8})
        comps.append({"$type": "CameraShake"})
    comps += extra or []
    return node("Main Camera", comps, transform={"position": list(pos), "rotation": list(rot)}) | {"tag": "MainCamera"}


def sun():
    return node("Sun", [{"$type": "Light", "type": "Directional", "color": [1, 0.96, 0.9, 1], "intensity": 1.1,
                         "shadows": "Soft"}], transform={"rotation": [45, -35, 0]})


def event_system(first=None):
    es = {"$type": "EventSystem"}
    if first:
        es["firstSelectedGameObject"] = first
    return node("EventSystem", [es, {"$type": "MultiInputModule"}])


def services(esc_to=None, intro=False, narrative=True):
    comps = [{"$type": "RestartScene", "_isNarrativeScene": narrative}]
    if esc_to:
        comps.append({"$type": "EscQuit", "disableIfIntro": intro, "_nextScene": {"_sceneName": esc_to}})
    return comps


def wipe_canvas(next_scene):
    hole = node("Hole", [rect((0, 0), (2600, 2600))])
    bars = [node("Bar " + n, [rect((0, 0), (0, 0)), image([0, 0, 0, 1])]) for n in ("Left", "Right", "Bottom", "Top")]
    loading = label("Loading", "LOADING...", (0, 0), (800, 120), 64, bold=True, active=False)
    return node("Wipe", [{"$type": "Canvas", "sortingOrder": 20},
                         {"$type": "SceneFadeOutWipe", "_holeTransform": "#Wipe/Hole", "_loadingText": "#Wipe/Loading",
                          "_nextScene": {"_sceneName": next_scene},
                          "_overlayBars": ["#Wipe/Bar Left", "#Wipe/Bar Right", "#Wipe/Bar Bottom", "#Wipe/Bar Top"]}],
                [hole] + bars + [loading])


def sphere_transition(root, name, comp, next_fields):
    """A canvas with the thumb screen, the growing mask and the loading line, and the transition component."""
    thumb = fill("Thumb", [0.05, 0.06, 0.1, 0.55], [label("Ready", "GET READY", (0, 200), (1200, 120), 72, bold=True)],
                 active=False)
    mask = node("Mask", [rect((0, 0), (400, 400)), image([0.02, 0.02, 0.04, 1])], active=False)
    loading = label("Loading", "LOADING...", (0, 0), (800, 120), 64, color=GOLD, bold=True, active=False)
    fields = {"$type": comp, "_thumbScreen": "#%s/Thumb" % name, "_maskSphereTransform": "#%s/Mask" % name,
              "_loadingText": "#%s/Loading" % name}
    fields.update(next_fields)
    return node(name, [{"$type": "Canvas", "sortingOrder": 15}, fields], [thumb, mask, loading])


def scene(objects):
    return {"$type": "Scene", "objects": objects}


def write(path, data):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(data, f, indent=4)
        f.write("\n")


def backdrop(color):
    return node("Backdrop", [{"$type": "Canvas", "sortingOrder": -10}], [fill("Colour", color)])


# ---------------------------------------------------------------- Title
def title():
    objs, game = managers("Menu")
    game += [{"$type": "TitleScreen", "startScene": {"_sceneName": "Story"}}] + services(narrative=True)
    popup = node("Sure", [rect((0, 0), (1000, 420)), image(NAVY)], [
        label("Question", "Delete every career, unlock and setting?", (0, 90), (940, 120), 44, bold=True),
        text_button("Yes", "DELETE", (-200, -100), (320, 100), color=RED, ink=WHITE),
        text_button("No", "KEEP", (200, -100), (320, 100)),
    ], active=False)
    canvas = node("Title Canvas", [{"$type": "Canvas"}], [
        label("Name", "CORNER OFFICE", (0, 200), (1600, 220), 150, color=GOLD, bold=True),
        label("Tagline", "Fight your way to the top floor.", (0, 60), (1400, 80), 48, color=PAPER),
        label("Start", "Press Z, Space or Return", (0, -160), (1400, 90), 56, color=WHITE, bold=True),
        text_button("Delete Progress", "DELETE PROGRESS", (-40, 40), (380, 80), [
            {"$type": "DeleteProgressButton", "_youSurePopUp": "#Title Canvas/Sure",
             "_confirmButton": "#Title Canvas/Sure/Yes", "_cancelButton": "#Title Canvas/Sure/No"}],
                    color=[0.25, 0.27, 0.33, 1], font=30, ink=WHITE) | {},
        popup,
    ])
    # The delete button sits in the bottom right corner.
    canvas["children"][3]["components"][0].update({"anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0]})
    tower = [node("Tower %d" % i, [{"$type": "PrimitiveMesh", "shape": "Cube", "color": c}],
                  transform={"position": [x, h / 2, 8], "scale": [3, h, 3]})
             for i, (x, h, c) in enumerate([(-9, 9, [0.3, 0.34, 0.42, 1]), (-4.5, 14, [0.36, 0.4, 0.5, 1]),
                                            (0, 20, [0.42, 0.46, 0.56, 1]), (4.5, 12, [0.33, 0.37, 0.46, 1]),
                                            (9, 7, [0.28, 0.31, 0.38, 1])])]
    write("Scenes/Title.json", scene(objs + [node("Title", game), camera((0, 6, -16), (8, 0, 0), extra=[{"$type": "ScaleCameraNew"}]), sun()] + tower +
                                     [canvas, event_system()]))


# ---------------------------------------------------------------- Story
STORY = [
    "Monday, 8:58 a.m.\nThe coffee machine is broken\nand the rent is due on Friday.",
    "A message from your friend:\n\"The tower downtown is hiring.\nEvery floor. Right now.\"",
    "You put on your only tie.\nSomewhere up there is a corner office\nwith your name on it.",
]


def story():
    objs, game = managers("Menu")
    game += services("Title", intro=True)
    panels = []
    for i, t in enumerate(STORY):
        name = "Panel %d" % (i + 1)
        last = i == len(STORY) - 1
        comps = [rect((0, 0), (1500, 700)), image(NAVY)]
        # Once the nightmare has been lived through, a new career skips the application.
        btn_extra = [{"$type": "NextSceneButton", "_nextScene": {"_sceneName": "Job"},
                      "_skipToIfHasPassedNightmare": {"_sceneName": "Hub"}, "_sound": CLICK}] if last else []
        if not last:
            comps.append({"$type": "StoryContinue", "nextStory": "#Story Canvas/Panel %d" % (i + 2),
                          "_continueButton": "#Story Canvas/%s/Continue" % name})
        panels.append(node(name, comps, [
            label("Page", "%d / %d" % (i + 1, len(STORY)), (0, 290), (400, 60), 34, color=GREY),
            label("Text", t, (0, 60), (1400, 420), 58, color=PAPER, bold=True),
            text_button("Continue", "APPLY" if last else "CONTINUE", (0, -250), (460, 110), btn_extra),
        ], active=i == 0))
    canvas = node("Story Canvas", [{"$type": "Canvas"}], panels)
    write("Scenes/Story.json", scene(objs + [node("Story", game), camera(), backdrop([0.2, 0.16, 0.14, 1]), canvas,
                                             event_system("#Story Canvas/Panel 1/Continue")]))


# ---------------------------------------------------------------- Job
REFUSALS = [
    ("You go home. The rent is still due on Friday.", "THINK AGAIN", False),
    ("Your landlord calls. Twice. Then your mother.", "THINK AGAIN", False),
    ("Fine. You sell the tie and move back in\nwith your parents.\n\nTHE END", "QUIT", True),
]


def job_card(name, title_text, desc, pos, next_scene, custom):
    comps = [rect(pos, (520, 260)), image([0.22, 0.25, 0.34, 1]), button(),
             {"$type": "JobCard", "_descriptionText": "#Job Canvas/Application/Description",
              "_description": desc, "_border": "#Job Canvas/Application/%s/Border" % name,
              "_isCustomModeCard": custom, "_lockedOverlay": "#Job Canvas/Application/%s/Locked" % name,
              "_nextScene": [{"_sceneName": next_scene}, {"_sceneName": next_scene}],
              "_gameModeTrans": "#Transition", "_clickSound": CLICK, "_hoverOverSound": CLICK,
              "_noSound": "SoundBanks/Fired", "_nameText": "#Job Canvas/Application/Job Name", "_name": title_text}]
    return node(name, comps, [
        label("Title", title_text, (0, 40), (500, 100), 44, color=WHITE, bold=True),
        label("Kind", "Climb the tower floor by floor" if not custom else "Build your own company", (0, -40), (500, 60), 30,
              color=GREY),
        fill("Locked", [0.05, 0.05, 0.07, 0.75], [label("Text", "LOCKED", (0, -95), (500, 60), 40, color=RED, bold=True)],
             active=False),
        border(),
    ])


def job():
    objs, game = managers("Menu", archetypes=True)
    game += services("Title", intro=True)
    question = node("Question", [rect((0, 40), (1500, 640)), image(NAVY),
                                 {"$type": "StoryContinue", "nextStory": "#Job Canvas/Application", "_isYes": True,
                                  "_continueButton": "#Job Canvas/Question/Yes"}], [
        label("Heading", "THE TOWER  -  HUMAN RESOURCES", (0, 230), (1400, 80), 40, color=GOLD, bold=True),
        label("Text", "We liked your letter.\nDo you want the job?", (0, 60), (1400, 240), 70, color=PAPER, bold=True),
        text_button("Yes", "YES", (-220, -200), (360, 120)),
        text_button("No", "NO", (220, -200), (360, 120), color=[0.75, 0.3, 0.25, 1], ink=WHITE),
    ])
    refusals = []
    for i, (t, b, ends) in enumerate(REFUSALS):
        comps = [rect((0, 40), (1500, 640)), image([0.16, 0.1, 0.1, 0.96])]
        if ends:
            comps.append({"$type": "StoryContinue", "_continueButton": "#Job Canvas/No %d/Button" % (i + 1),
                          "_endsGame": True})
        refusals.append(node("No %d" % (i + 1), comps, [
            label("Text", t, (0, 60), (1400, 360), 58, color=PAPER, bold=True),
            text_button("Button", b, (0, -220), (460, 110)),
        ], active=False))
    field = node("Friend Name", [rect((0, 230), (700, 100)), image([0.95, 0.95, 0.95, 1]),
                                 {"$type": "InputField", "textComponent": "#Job Canvas/Application/Friend Name/Text",
                                  "placeholder": "#Job Canvas/Application/Friend Name/Placeholder", "characterLimit": 8},
                                 {"$type": "JobInputField", "_typingSound": CLICK}], [
        node("Placeholder", [rect((0, 0), (-30, 0), (0, 0), (1, 1)), text("Type a name...", 44, "MiddleLeft", [0.5, 0.5, 0.5, 1])]),
        node("Text", [rect((0, 0), (-30, 0), (0, 0), (1, 1)), text("", 44, "MiddleLeft", INK)]),
    ])
    application = node("Application", [rect((0, 0), (1800, 1000)), image(NAVY)], [
        label("Heading", "APPLICATION FORM", (0, 420), (1400, 80), 56, color=GOLD, bold=True),
        label("Friend Label", "A friend we can call (8 letters at most):", (0, 320), (1400, 70), 40, color=PAPER),
        field,
        job_card("Career", "CAREER", "Start at the bottom and fight your way up the tower.", (-320, -40), "Hub", False),
        job_card("Custom", "CUSTOM COMPANY", "Play or build your own company, floor by floor.", (320, -40), "Editor", True),
        label("Job Name", "", (0, -260), (1400, 70), 48, color=WHITE, bold=True),
        label("Description", "", (0, -340), (1600, 70), 38, color=PAPER),
    ], active=False)
    canvas = node("Job Canvas", [{"$type": "Canvas"}], [question] + refusals + [application])
    story = node("Job Story", [{"$type": "JobStory", "_noScenarios": ["#Job Canvas/No %d" % (i + 1) for i in range(3)],
                                "_mainChoices": "#Job Canvas/Question", "_yesButton": "#Job Canvas/Question/Yes",
                                "_noButton": "#Job Canvas/Question/No"}])
    trans = sphere_transition("#Transition", "Transition", "GameModeScreenTransition",
                              {"nextScene": {"_sceneName": "Hub"}})
    write("Scenes/Job.json", scene(objs + [node("Job", game), camera(), backdrop([0.18, 0.2, 0.26, 1]), canvas, story,
                                           trans, event_system("#Job Canvas/Question/Yes")]))


# ---------------------------------------------------------------- Salary and archetypes
SALARIES = [("$28,000", "Entry level. The tower goes easy on you.", 0),
            ("$45,000", "Experienced. Harder floors, tougher bosses.", 1),
            ("$90,000", "Executive. Only for those who have earned it.", 2)]


def salary_card(i, amount, desc, diff):
    name = "Salary %d" % i
    path = "#Screens/Shake/Salary Canvas/Holder/Panel/Cards/" + name
    return node(name, [rect((-520 + 520 * i, 0), (440, 300)), image([0.22, 0.25, 0.34, 1]), button(),
                       {"$type": "SalaryCard", "salaryScreen": "#Screens/Shake/Salary Canvas", "failSprite": path + "/Stamp",
                        "_yesClickSound": CLICK, "_noClickSound": "SoundBanks/Fired", "_hoverOverSound": CLICK,
                        "_descriptionText": "#Screens/Shake/Salary Canvas/Holder/Panel/Description", "_description": desc,
                        "_border": path + "/Border", "_difficultyLevel": diff}], [
        label("Amount", amount, (0, 40), (420, 120), 80, color=GOLD, bold=True),
        label("Per Year", "a year", (0, -60), (420, 60), 34, color=GREY),
        label("Stamp", "REJECTED", (0, -110), (420, 70), 48, color=RED, bold=True, active=False),
        border(),
    ])


def player_panel(p, x):
    """One player's lines under the cards: name, description, starting moves and passive."""
    n = "Player %d" % (p + 1)
    return node(n, [rect((x, -330), (900, 360))], [
        label("Name", "", (0, 120), (900, 80), 52, color=WHITE, bold=True),
        label("Description", "", (0, 60), (900, 60), 30, color=PAPER),
        label("Moves Heading", "STARTING MOVES", (-200, 0), (460, 50), 30, color=GREY),
        node("Moves", [rect((-200, -80), (460, 100)),
                       {"$type": "GridLayoutGroup", "cellSize": [80, 80], "spacing": [10, 0],
                        "constraint": "FixedColumnCount", "constraintCount": 5}]),
        label("Passive Heading", "STARTS WITH", (260, 0), (400, 50), 30, color=GREY),
        node("Passive Icon", [rect((130, -80), (70, 70)), image(WHITE)]),
        label("Passive", "", (330, -80), (300, 70), 32, "MiddleLeft", WHITE, True),
    ])


def archetype_screen():
    m = "#Screens/Shake/Archetype Canvas"
    panels = [player_panel(0, -480), player_panel(1, 480)]
    lines = [
        label("Heading", "WHO ARE YOU AT WORK?", (0, 470), (1600, 90), 64, color=GOLD, bold=True),
        node("Cards", [rect((-200, 130), (1420, 560)),
                       {"$type": "GridLayoutGroup", "cellSize": [168, 176], "spacing": [8, 10],
                        "constraint": "FixedColumnCount", "constraintCount": 8}]),
        node("Secret", [rect((620, 190), (168, 176))]),
    ] + panels
    per = lambda part: [m + "/Player %d/%s" % (p + 1, part) for p in range(2)]
    comps = [rect((0, 0), (0, 0), (0, 0), (1, 1)),
             {"$type": "ArchetypeManager", "_transition": "#Archetype Transition",
              "emptyArchetypeCard": "Templates/Interface/ArchetypeCard",
              "emptyMoveCard": "Templates/Interface/ArchetypeMoveCard",
              "movesParent": per("Moves"), "architypesParent": m + "/Cards", "secretArchitypesParent": m + "/Secret",
              "playerCursorPrefab": "Templates/Interface/ArchetypeCursor",
              "archetypeName": per("Name"), "archetypeDescription": per("Description"),
              "_appearSound": CLICK, "_passiveDescription": per("Passive"), "_passiveIcon": per("Passive Icon"),
              "_passiveHeading": per("Passive Heading"), "_playerPanels": [m + "/Player 1", m + "/Player 2"],
              "_secretArchitype": "Archetypes/Gorvald"}]
    return node("Archetype Canvas", comps, lines)


def cursor_template():
    def half(name, x, color):
        return node(name, [rect((x, 0), (84, 186)), image(color)])
    return {"$type": "GameObject", "name": "Archetype Cursor", "components": [
        rect((0, 0), (176, 186)), {"$type": "PlayerCursor", "_leftHalf": "#Left", "_rightHalf": "#Right"}],
        "children": [half("Left", -46, [0.95, 0.72, 0.2, 0.45]), half("Right", 46, [0.35, 0.8, 1, 0.45])]}


def salary():
    # Not a menu-kind scene: with two players the archetype cursors read each player's own keys,
    # and player input is ignored altogether in menu scenes.
    objs, game = managers("None", archetypes=True)
    game += services("Title", intro=True)
    cards = node("Cards", [rect((0, 0), (1600, 320))], [salary_card(i, *s) for i, s in enumerate(SALARIES)])
    panel = node("Panel", [rect((0, 1000), (1800, 900)), image([0.1, 0.13, 0.2, 1])], [
        label("Heading", "WHAT SALARY DO YOU EXPECT?", (0, 330), (1600, 100), 66, color=GOLD, bold=True),
        cards,
        label("Description", "", (0, -260), (1600, 80), 42, color=PAPER, bold=True),
    ])
    holder = node("Holder", [rect((0, -2000), (1800, 900))], [panel])
    salary_canvas = node("Salary Canvas", [rect((0, 0), (0, 0), (0, 0), (1, 1)),
                                           {"$type": "SalaryScreen", "_architypeScreen": "#Screens/Shake/Archetype Canvas",
                                            "_welcomeScreenHolder": "#Screens/Shake/Salary Canvas/Holder",
                                            "_startCard": "#Screens/Shake/Salary Canvas/Holder/Panel/Cards/Salary 0",
                                            "_appearSound": CLICK,
                                            "_salaryCards": ["#Screens/Shake/Salary Canvas/Holder/Panel/Cards/Salary %d" % i
                                                             for i in range(len(SALARIES))]}], [holder])
    trans = sphere_transition("#Archetype Transition", "Archetype Transition", "ArchetypeScreenTransition", {
        "_nightmareScene": {"_sceneName": "Nightmare"}, "_gameplayScene": {"_sceneName": "Run"},
        "_characterWaist": "#Leaper/Waist", "_characterArms": ["#Leaper/Left Arm", "#Leaper/Right Arm"],
        "_waveObject": "#Leaper/Wave"})
    wall = node("Back Wall", [{"$type": "PrimitiveMesh", "shape": "Cube", "color": [0.2, 0.22, 0.3, 1], "lit": False}],
                transform={"position": [0, 0, 6], "scale": [40, 30, 0.2]})
    write("Scenes/Salary.json", scene(objs + [node("Salary", game), camera((0, 1.2, -7), (0, 0, 0)), sun(), wall,
                                              leaper(), screens(archetype_screen(), salary_canvas), trans,
                                              event_system()]))


def screens(*children):
    """One canvas for the salary and archetype screens, under the rectangle the interface shake moves:
    the salary's bumps and the refusals' rumbles shake whichever screen shows."""
    # The shake's reach in reference pixels: a bounce of tens of pixels, as on a phone-sized canvas.
    shake = node("Shake", [rect((0, 0), (0, 0), (0, 0), (1, 1)),
                           {"$type": "UIShake", "yDistance": 30, "perlinDistance": 24}], list(children))
    return node("Screens", [{"$type": "Canvas", "sortingOrder": 5}], [shake])


def leaper():
    """A waving mannequin at the bottom right of the archetype screen, which leaps out when the screen is left."""
    def box(name, pos, scale, color, body=True, kinematic=True):
        comps = [{"$type": "PrimitiveMesh", "shape": "Cube", "color": color}]
        if body:
            comps.append({"$type": "Rigidbody", "mass": 1, "isKinematic": kinematic, "useGravity": False})
        return node(name, comps, transform={"position": list(pos), "scale": list(scale)})
    waist = box("Waist", (0, 0, 0), (0.5, 0.8, 0.3), [0.25, 0.45, 0.85, 1])
    # The head rides on the waist (its scale undoes the waist's).
    waist["children"] = [box("Head", (0, 0.8125, 0), (0.7, 0.4375, 1.1667), [0.95, 0.8, 0.65, 1], body=False)]
    return node("Leaper", [], [
        waist,
        box("Left Arm", (-0.4, 0.2, 0), (0.15, 0.6, 0.15), [0.95, 0.8, 0.65, 1], kinematic=False),
        box("Right Arm", (0.4, 0.2, 0), (0.15, 0.6, 0.15), [0.95, 0.8, 0.65, 1], kinematic=False),
        box("Wave", (0, -0.55, 0), (1.6, 0.1, 0.6), [0.3, 0.32, 0.38, 1], body=False),
    ], transform={"position": [4.9, 0.7, 0], "scale": [0.8, 0.8, 0.8]})


def archetype_card_template():
    return {"$type": "GameObject", "name": "Archetype Card", "components": [
        rect((0, 0), (168, 176)), image([0.85, 0.86, 0.9, 1]), button(),
        {"$type": "ArchetypeCard", "_border": "#Border", "_clickSound": CLICK, "_hoverOverSound": CLICK,
         "_noClickSound": "SoundBanks/Fired", "_avoidSound": "SoundBanks/Whoosh",
         "lockedColor": [0.2, 0.2, 0.24, 1], "unlockedColor": [0.85, 0.86, 0.9, 1],
         "selectedColors": [[0.95, 0.72, 0.2, 1], [0.35, 0.8, 1, 1]], "_trophy": "#Trophy", "icon": "#Icon",
         "_label": "#Label"}],
        "children": [
            node("Icon", [rect((0, 20), (110, 110)), image(WHITE)]),
            node("Label", [rect((0, -62), (164, 48)), text("", 20, "MiddleCenter", INK, True)]),
            node("Trophy", [rect((62, 66), (30, 30)), image(GOLD)], active=False),
            border(),
        ]}


def move_card_template():
    return {"$type": "GameObject", "name": "Archetype Move Card", "components": [
        rect((0, 0), (90, 90)), image([0.16, 0.19, 0.27, 0.95])],
        "children": [node("Icon", [rect((0, 0), (70, 70)), image(WHITE)])]}


# ---------------------------------------------------------------- Hub
def door(name, x, heading, locked_text, scenes, startup):
    p = "#" + name
    heading_nodes = []
    for i, (t, c) in enumerate(((heading, [0.2, 0.22, 0.3, 1]), (heading, [0.75, 0.4, 0.02, 1]), ("LOCKED", RED), (locked_text, RED))):
        heading_nodes.append(node("Heading %d" % i, [{"$type": "TextMesh", "text": t, "fontSize": 60,
                                                      "characterSize": 0.06, "anchor": "MiddleCenter",
                                                      "color": c}],
                                  transform={"position": [0, 3.6, 0]}))
    frame = [node("Frame " + n, [{"$type": "PrimitiveMesh", "shape": "Cube", "color": [0.2, 0.22, 0.28, 1]}],
                  transform={"position": list(pos), "scale": list(sc)})
             for n, pos, sc in (("Left", (-1.1, 1.5, 0.9), (0.2, 3, 0.3)), ("Right", (1.1, 1.5, 0.9), (0.2, 3, 0.3)),
                                ("Top", (0, 3.1, 0.9), (2.4, 0.2, 0.3)))]
    inside = node("Opening", [{"$type": "PrimitiveMesh", "shape": "Cube", "color": [0.05, 0.05, 0.08, 1], "lit": False}],
                  transform={"position": [0, 1.5, 1.0], "scale": [2.0, 3.0, 0.05]})
    light = node("Lights", [], [node("Strip", [{"$type": "PrimitiveMesh", "shape": "Cube", "color": [0.35, 0.36, 0.4, 1]}],
                                     transform={"scale": [2.4, 0.15, 0.15]})],
                 transform={"position": [0, 4.3, 0.9]})
    sign = node("Sign", [{"$type": "ModeTrigger", "canSwitchOn": True, "canRotate": True,
                          "_onOffObjects": [p + "/Sign/Off", p + "/Sign/On"], "_rotationObject": p + "/Sign",
                          "rotationSpeed": 2}], [
        node("Off", [{"$type": "PrimitiveMesh", "shape": "Cube", "color": [0.4, 0.4, 0.45, 1]}],
             transform={"scale": [0.4, 0.4, 0.4]}),
        node("On", [{"$type": "PrimitiveMesh", "shape": "Cube", "color": GOLD, "emission": [0.6, 0.4, 0.1, 1]}],
             transform={"scale": [0.4, 0.4, 0.4]}),
    ], transform={"position": [0, 5.0, 0.9]})
    use = node("Use", [{"$type": "TextMesh", "text": "Press C, E or Return to go in", "fontSize": 50, "characterSize": 0.04,
                        "anchor": "MiddleCenter", "color": WHITE}], transform={"position": [0, 2.6, -0.3]},
               active=False)
    return node(name, [{"$type": "BoxCollider", "size": [2.4, 3, 6], "center": [0, 1.5, 0], "isTrigger": True},
                       {"$type": "ModeSelect", "_lights": p + "/Lights", "_lightMaterials": ["Materials/Props/DoorLightIdle",
                                                                   "Materials/Props/DoorLightOn"],
                        "_headingObjects": [p + "/Heading %d" % i for i in range(4)], "_useText": p + "/Use",
                        "_nextScene": [{"_sceneName": s} for s in scenes], "_volume": p,
                        "_isStartUpMode": startup}],
                heading_nodes + frame + [inside, light, sign, use], transform={"position": [x, 0, 0]}, layer=2)


def hub():
    objs, game = managers(None, archetypes=True)
    game = [{"$type": "PartItemManager", "listPartHeroItem": ["HeroLooks/Tie", "HeroLooks/Cloak"]},
            {"$type": "PathGrid", "width": 40, "depth": 8},
            {"$type": "PlayerManager", "totalPlayers": 1, "isGameModeScreen": True,
             "heroPrefab": "Templates/Characters/Hero",
             "startingMoves": ["MovementStates/PunchRight", "MovementStates/PunchLeft", "MovementStates/Kick"],
             "secondPlayerMaterial": "Materials/Characters/Hero2Body",
             "secondPlayerTieMaterial": "Materials/Characters/Hero2Tie",
             "secondPlayerWeaponMaterial": "Materials/Characters/Hero2Weapon"},
            {"$type": "TimeManager", "_adjustFixedDeltaTimeWithTimeScale": True, "_lowerTimestepInitiallyTo": 0.01, "fixTime": 0.8, "fixTime1": 1}, {"$type": "UnitManager"}] + game + services("Title", narrative=True) + [
        {"$type": "GameModeSceneManager", "_joinText": "#Hub Canvas/Join", "_playerControls": "#Hub Canvas/Controls",
         "_joinSound": "SoundBanks/ElevatorDing", "_useSound": "SoundBanks/ElevatorDing",
         "_appearSound": "SoundBanks/PresentCollect", "_suicideMovement": "MovementStates/Fart"}]
    world = [
        node("Floor", [{"$type": "PrimitiveMesh", "shape": "Cube", "color": [0.5, 0.48, 0.44, 1]},
                       {"$type": "BoxCollider", "size": [1, 1, 1]}], layer=8,
             transform={"position": [0, -0.25, 0], "scale": [40, 0.5, 8]}),
        node("Street", [{"$type": "PrimitiveMesh", "shape": "Cube", "color": [0.3, 0.31, 0.33, 1]}],
             transform={"position": [0, -0.6, -12], "scale": [80, 0.5, 16]}),
        node("Left Wall", [{"$type": "PrimitiveMesh", "shape": "Cube", "color": [0.7, 0.68, 0.62, 1]},
                           {"$type": "BoxCollider", "size": [1, 1, 1]}], layer=8,
             transform={"position": [-12, 3, 0], "scale": [0.5, 6, 8]}),
        node("Right Wall", [{"$type": "PrimitiveMesh", "shape": "Cube", "color": [0.7, 0.68, 0.62, 1]},
                            {"$type": "BoxCollider", "size": [1, 1, 1]}], layer=8,
             transform={"position": [12, 3, 0], "scale": [0.5, 6, 8]}),
        node("Back Wall", [{"$type": "PrimitiveMesh", "shape": "Cube", "color": [0.78, 0.76, 0.7, 1]}],
             transform={"position": [0, 3, 1.2], "scale": [24, 6, 0.2]}),
        label_mesh("Lobby Sign", "THE TOWER  -  LOBBY", (0, 5.6, 1.0)),
        {"template": "Templates/Characters/Hero", "name": "Hero", "transform": {"position": [-5, 0, 0]}},
        # Both players pick their archetypes after joining here. A joining player drops in at the
        # middle of the lobby, so no door stands there to catch them on its lintel.
        door("Career Door", 2.5, "CAREER", "LOCKED", ["Salary", "Salary"], False),
        door("Custom Door", 7.5, "CUSTOM COMPANY", "6 BOSSES TO OPEN", ["Editor", "Editor"], True),
    ]
    canvas = node("Hub Canvas", [{"$type": "Canvas"}], [
        node("Join", [rect((0, 60), (1400, 70), (0.5, 0)), text("Press X to join with Player 2", 44, "MiddleCenter",
                                                                 WHITE, True)]),
        label("Help", "Walk into a door, then press C or Return", (0, -60), (1400, 60), 36, color=PAPER,
              amin=(0.5, 1)),
        # At the bottom edge once in view, below the heroes' heads.
        node("Controls", [rect((0, -1080), (1100, 200), (0.5, 0), pivot=(0.5, 0)), image(NAVY)], [
            label("Text", "Player 1: A, D, W, S move, Space and Q attack, E goes in\n"
                          "Player 2: arrows move, I and O attack, Return goes in\nPress X again to leave", (0, 0),
                  (1060, 190), 34, color=WHITE)]),
    ])
    canvas["children"][2]["components"][0].update({"anchoredPosition": [0, -1080]})
    # The hub camera slides after the hero toward the far doors.
    follow = {"$type": "CameraXZFollow", "_trackingTransform": "#Hero/Torso", "_triggerMaxX": 3.5, "_shiftX": 3.0}
    player_count = {"template": "Templates/Interface/PlayerCountPanel", "name": "Player Count Panel",
                    "overrides": [{"component": "NoPlayersScreen", "fields": {"_modeSelectScreen": "#Hub Canvas"}}]}
    write("Scenes/Hub.json", scene(objs + [node("Hub", game), camera((0.5, 3.2, -19), (6, 0, 0),
                                                                     extra=[{"$type": "ScaleCameraNew"}, follow]), sun()] +
                                   world + [canvas, player_count, wipe_canvas("Salary"), event_system()]))


def label_mesh(name, t, pos):
    return node(name, [{"$type": "TextMesh", "text": t, "fontSize": 60, "characterSize": 0.07, "anchor": "MiddleCenter",
                        "color": [0.2, 0.22, 0.3, 1]}], transform={"position": list(pos)})


# ---------------------------------------------------------------- Unlock
def unlock():
    objs, game = managers("Menu", archetypes=True)
    game += services(narrative=True)
    screen = node("Unlocks", [rect((0, 0), (1920, 1080)),
                              {"$type": "UnlockScreen",
                               "_architypeUnlockPrefab": "Templates/Interface/UnlockArchetypePanel",
                               "_customGameUnlockPrefab": "Templates/Interface/UnlockCustomGamePanel",
                               "_archetypeScene": {"_sceneName": "Salary"},
                               "_continueButton": "#Unlock Buttons/Continue"}])
    canvas = node("Unlock Canvas", [{"$type": "Canvas"}], [
        label("Nothing", "Nothing new this time. Back to work!", (0, 0), (1600, 100), 56, color=PAPER, bold=True),
        fill("Screen Cover", [0.18, 0.2, 0.26, 0]), screen])
    buttons = node("Unlock Buttons", [{"$type": "Canvas", "sortingOrder": 3}], [
        text_button("Continue", "CONTINUE", (0, -420), (460, 110))])
    write("Scenes/Unlock.json", scene(objs + [node("Unlock", game), camera(), backdrop([0.2, 0.22, 0.3, 1]), canvas,
                                              buttons, event_system("#Unlock Buttons/Continue")]))


def unlock_panels():
    archetype = {"$type": "GameObject", "name": "Unlock Archetype Panel", "components": [
        rect((0, 0), (1920, 1080)), image([0.18, 0.2, 0.26, 1]),
        {"$type": "UnlockArchitypeUI", "_movesParent": "#Moves", "_emptyMoveCard": "Templates/Interface/ArchetypeMoveCard",
         "_archetypeIcon": "#Icon", "_archetypeName": "#Name", "_archetypeDescription": "#Description"}],
        "children": [
            label("Heading", "NEW ARCHETYPE UNLOCKED", (0, 380), (1600, 100), 72, color=GOLD, bold=True),
            node("Icon", [rect((0, 160), (240, 240)), image(WHITE)]),
            label("Name", "", (0, -40), (1600, 100), 64, color=WHITE, bold=True),
            label("Description", "", (0, -130), (1600, 80), 40, color=PAPER),
            node("Moves", [rect((0, -250), (600, 100)), {"$type": "GridLayoutGroup", "cellSize": [90, 90],
                                                        "spacing": [10, 0], "constraint": "FixedColumnCount",
                                                        "constraintCount": 6}]),
        ]}
    custom = {"$type": "GameObject", "name": "Unlock Custom Game Panel", "components": [
        rect((0, 0), (1920, 1080)), image([0.18, 0.2, 0.26, 1])],
        "children": [
            label("Heading", "CUSTOM COMPANIES UNLOCKED", (0, 200), (1600, 100), 72, color=GOLD, bold=True),
            label("Text", "Build your own company, floor by floor,\nand play it from the lobby's second door.",
                  (0, 0), (1600, 200), 48, color=PAPER),
        ]}
    write("Templates/Interface/UnlockArchetypePanel.json", archetype)
    write("Templates/Interface/UnlockCustomGamePanel.json", custom)


# ---------------------------------------------------------------- Gym
def gym():
    objs, game = managers(None, archetypes=True)
    game = [{"$type": "PartItemManager", "listPartHeroItem": ["HeroLooks/Tie", "HeroLooks/Cloak"]},
            {"$type": "PathGrid", "width": 40, "depth": 8},
            {"$type": "PlayerManager", "totalPlayers": 1,
             "startingMoves": ["MovementStates/PunchRight", "MovementStates/PunchLeft", "MovementStates/Kick"]},
            {"$type": "TimeManager", "_adjustFixedDeltaTimeWithTimeScale": True, "_lowerTimestepInitiallyTo": 0.01, "fixTime": 0.8, "fixTime1": 1}, {"$type": "UnitManager"}] + game + services("Title", narrative=True) + [
        {"$type": "GymCompleteTrigger", "_triggers10": ["#Bench Press", "#Punch Bag"], "_sound": "SoundBanks/ThunderClap"}]
    def machine(name, x, color, move):
        return node(name, [{"$type": "PlayerMovementTrigger", "_movementState": move, "textSuffix": " / 10",
                            "digits": 2}], [
            node("Body", [{"$type": "PrimitiveMesh", "shape": "Cube", "color": color}],
                 transform={"position": [0, 0.5, 1.0], "scale": [1.4, 1.0, 0.8]}),
            label_mesh("Name", name.upper(), (0, 1.6, 0.9)),
        ], transform={"position": [x, 0, 0]})
    world = [
        node("Floor", [{"$type": "PrimitiveMesh", "shape": "Cube", "color": [0.35, 0.38, 0.4, 1]},
                       {"$type": "BoxCollider", "size": [1, 1, 1]}], layer=8,
             transform={"position": [0, -0.25, 0], "scale": [30, 0.5, 8]}),
        node("Back Wall", [{"$type": "PrimitiveMesh", "shape": "Cube", "color": [0.62, 0.66, 0.7, 1]}],
             transform={"position": [0, 3, 1.6], "scale": [30, 6, 0.2]}),
        label_mesh("Gym Sign", "STAFF GYM  -  TEN OF EACH", (0, 4.6, 1.4)),
        {"template": "Templates/Characters/Hero", "name": "Hero", "transform": {"position": [-5, 0, 0]}},
        machine("Bench Press", -1, [0.7, 0.2, 0.2, 1], "MovementStates/GetSwoll"),
        machine("Punch Bag", 3, [0.2, 0.4, 0.7, 1], "MovementStates/PunchRight"),
    ]
    # The camera shifts after a hero walking out, then the wipe closes.
    shift = {"$type": "CameraShiftMenu", "_trackingTransform": "#Hero/Torso", "_triggerX": 6.0, "_shiftX": 7.0,
             "_fadeOutX": 12.0}
    write("Scenes/Gym.json", scene(objs + [node("Gym", game), camera((0, 2.2, -9), (6, 0, 0), extra=[{"$type": "ScaleCameraNew"}, shift]),
                                           sun()] + world +
                                   [wipe_canvas("Salary"), event_system()]))


# ---------------------------------------------------------------- Nightmare
def nightmare():
    """The first career's bad dream: a dark, empty floor, a few zombie colleagues, and the way out on the
    right, which wakes the players into the run. Lived through once, later careers go straight to work."""
    objs, game = managers(None, archetypes=True)
    game = [{"$type": "PartItemManager", "listPartHeroItem": ["HeroLooks/Tie", "HeroLooks/Cloak"]},
            {"$type": "PathGrid", "width": 40, "depth": 8},
            {"$type": "PlayerManager", "totalPlayers": 1, "heroPrefab": "Templates/Characters/Hero",
             "startingMoves": ["MovementStates/PunchRight", "MovementStates/PunchLeft", "MovementStates/Kick"],
             "secondPlayerMaterial": "Materials/Characters/Hero2Body",
             "secondPlayerTieMaterial": "Materials/Characters/Hero2Tie",
             "secondPlayerWeaponMaterial": "Materials/Characters/Hero2Weapon"},
            {"$type": "TimeManager", "_adjustFixedDeltaTimeWithTimeScale": True, "_lowerTimestepInitiallyTo": 0.01,
             "fixTime": 0.8, "fixTime1": 1}, {"$type": "UnitManager"}] + game + services(narrative=True) + [
        {"$type": "NightmareLevel"},
        {"$type": "ChangeSceneAfterWalking", "_trackingTransform": "#Hero/Torso", "_triggerX": 9,
         "_nextScene": {"_sceneName": "Run"}},
        # A dream that stalls still ends: the wipe wakes the players.
        {"$type": "SkipSceneAfterTime", "delay": 30}]
    world = [
        node("Floor", [{"$type": "PrimitiveMesh", "shape": "Cube", "color": [0.16, 0.12, 0.14, 1]},
                       {"$type": "BoxCollider", "size": [1, 1, 1]}], layer=8,
             transform={"position": [2, -0.25, -2], "scale": [30, 0.5, 12]}),
        node("Left Wall", [{"$type": "PrimitiveMesh", "shape": "Cube", "color": [0.2, 0.14, 0.16, 1]},
                           {"$type": "BoxCollider", "size": [1, 1, 1]}], layer=8,
             transform={"position": [-9, 3, 0], "scale": [0.5, 6, 8]}),
        node("Back Wall", [{"$type": "PrimitiveMesh", "shape": "Cube", "color": [0.26, 0.18, 0.2, 1]}],
             transform={"position": [2, 3, 1.6], "scale": [30, 6, 0.2]}),
        node("Exit", [{"$type": "PrimitiveMesh", "shape": "Cube", "color": [0.95, 0.9, 0.7, 1],
                       "emission": [0.9, 0.8, 0.5, 1], "lit": False}],
             transform={"position": [11, 1.5, 1.4], "scale": [2, 3, 0.1]}),
        node("Dream Sign", [{"$type": "TextMesh", "text": "IT IS YOUR FIRST DAY. YOU ARE LATE.", "fontSize": 60,
                             "characterSize": 0.06, "anchor": "MiddleCenter", "color": [0.85, 0.3, 0.28, 1]}],
             transform={"position": [-2, 4.4, 1.4]}),
        node("Exit Sign", [{"$type": "TextMesh", "text": "WAKE UP  >>", "fontSize": 60, "characterSize": 0.05,
                            "anchor": "MiddleCenter", "color": [0.95, 0.9, 0.7, 1]}],
             transform={"position": [11, 3.5, 1.3]}),
        friend_name((4, 2.6, 0.8), "Friend Name"),
        {"template": "Templates/Characters/Hero", "name": "Hero", "transform": {"position": [-6, 0, 0]}},
        {"template": "Templates/Characters/Zombie", "name": "Zombie 1", "transform": {"position": [1, 0, 0]}},
        {"template": "Templates/Characters/Zombie", "name": "Zombie 2", "transform": {"position": [5, 0, 0]}},
    ]
    light = node("Moon", [{"$type": "Light", "type": "Directional", "color": [0.75, 0.5, 0.55, 1], "intensity": 0.55,
                           "shadows": "Soft"}], transform={"rotation": [50, -30, 0]})
    canvas = node("Nightmare Canvas", [{"$type": "Canvas"}], [
        label("Help", "Walk right to wake up", (0, -60), (1400, 60), 36, color=PAPER, amin=(0.5, 1))])
    cam = camera((2, 2.6, -13), (6, 0, 0))
    cam["components"][0].update({"clearFlags": "SolidColor", "backgroundColor": [0.04, 0.02, 0.04, 1]})
    write("Scenes/Nightmare.json", scene(objs + [node("Nightmare", game), cam, light] +
                                         world + [canvas, wipe_canvas("Run"), event_system()]))


def friend_name(pos, name="Friend Name"):
    """The friend typed on the application, on a sign in the world for a few seconds of play near it."""
    return node(name, [{"$type": "TextMesh", "text": "", "fontSize": 60, "characterSize": 0.06,
                        "anchor": "MiddleCenter", "color": GOLD}, {"$type": "FriendsNameText"}],
                transform={"position": list(pos)})


# ---------------------------------------------------------------- New career
def new_career():
    objs, game = managers("None")
    game = [{"$type": "PlayerManager", "totalPlayers": 1}, {"$type": "UnitManager"}] + game + \
        services(narrative=True) + [{"$type": "SkipSceneAfterTime", "delay": 4}]
    world = [
        node("Floor", [{"$type": "PrimitiveMesh", "shape": "Cube", "color": [0.3, 0.31, 0.33, 1]},
                       {"$type": "BoxCollider", "size": [1, 1, 1]}], layer=8,
             transform={"position": [0, -0.25, 0], "scale": [30, 0.5, 8]}),
        {"template": "Templates/Characters/Hero", "name": "Hero", "transform": {"position": [0, 0, 0]}},
    ]
    canvas = node("Career Canvas", [{"$type": "Canvas"}], [
        label("Text", "A NEW CAREER BEGINS", (0, 300), (1600, 120), 90, color=GOLD, bold=True),
        label("Sub", "Same tower. New you.", (0, 200), (1600, 80), 48, color=PAPER)])
    write("Scenes/NewCareer.json", scene(objs + [node("New Career", game), camera(extra=[{"$type": "ScaleCameraNew"}]), sun()] + world +
                                         [canvas, wipe_canvas("Job"), event_system()]))


def materials():
    write("Materials/Props/DoorLightIdle.json", {"shader": "Lit", "color": [0.35, 0.36, 0.4, 1]})
    write("Materials/Props/DoorLightOn.json", {"shader": "Unlit", "color": [1, 0.85, 0.35, 1],
                                               "emission": [1, 0.8, 0.3, 1]})


if __name__ == "__main__":
    materials()
    write("Templates/Interface/ArchetypeCard.json", archetype_card_template())
    write("Templates/Interface/ArchetypeMoveCard.json", move_card_template())
    write("Templates/Interface/ArchetypeCursor.json", cursor_template())
    unlock_panels()
    title()
    story()
    job()
    salary()
    hub()
    unlock()
    gym()
    nightmare()
    new_career()
