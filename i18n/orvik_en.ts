<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>QFileDialog</name>
    <message>
        <location filename="../platform/src/system/singlefiledialog.h" line="+56"/>
        <source>%1 already exists.
Do you want to replace it?</source>
        <extracomment>Qt&apos;s own dialog asks this in the same case: copy Qt&apos;s translation of it (qtbase_&lt;code&gt;.ts), so that both read alike.</extracomment>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <extracomment>Qt&apos;s own dialog says this in the same case: copy Qt&apos;s translation of it (qtbase_&lt;code&gt;.ts), so that both read alike.</extracomment>
        <translation>%1
File not found.
Please verify the correct file name was given.</translation>
    </message>
</context>
<context>
    <name>cyclotron::CyclotronModel</name>
    <message>
        <location filename="../cyclotron/model/CyclotronModel.cpp" line="+62"/>
        <source>Particule</source>
        <translation>Particle</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Champ magnétique B</source>
        <translation>Magnetic field B</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Tension entre les dees U</source>
        <translation>Voltage between the dees U</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Rayon des dees R</source>
        <translation>Radius of the dees R</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Désaccord du générateur</source>
        <translation>Generator&apos;s detuning</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cyclotron à protons (B = 1,5 T, R = 67 cm)</source>
        <translation>Proton cyclotron (B = 1.5 T, R = 67 cm)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Des protons tournent dans 1,5 T entre des dees de 67 cm de rayon. À quelle fréquence le générateur doit-il battre, et avec quelle vitesse et quelle énergie les protons sortent-ils ?</source>
        <translation>Protons circle in 1.5 T between dees of radius 67 cm. At what frequency must the generator run, and with what speed and energy do the protons leave?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Deutons (B = 1,57 T, R = 53 cm)</source>
        <translation>Deuterons (B = 1.57 T, R = 53 cm)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Un deuton est deux fois plus lourd qu&apos;un proton, de même charge. Dans 1,57 T, à quelle fréquence tourne-t-il, et quelle énergie a-t-il en sortant de dees de 53 cm ?</source>
        <translation>A deuteron is twice as heavy as a proton, with the same charge. In 1.57 T, at what frequency does it circle, and what energy does it have on leaving dees of 53 cm?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Particules alpha : combien de tours ?</source>
        <translation>Alpha particles: how many turns?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Une particule alpha gagne 2 e U à chaque passage. Sous 25 kV, combien de tours fait-elle avant de sortir, et en combien de temps ?</source>
        <translation>An alpha particle gains 2 e U at each crossing. At 25 kV, how many turns does it make before it leaves, and in how long?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Générateur désaccordé de 2 % : la particule ne sort pas</source>
        <translation>Generator detuned by 2 %: the particle does not leave</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Le générateur bat 2 % trop vite. La particule sort-elle ? Quelle énergie atteint-elle au plus, et que devient-elle ensuite ?</source>
        <translation>The generator runs 2 % too fast. Does the particle leave? What is the most energy it reaches, and what becomes of it then?</translation>
    </message>
    <message>
        <location line="+217"/>
        <source>fréquence cyclotron f = qB/2πm</source>
        <translation>cyclotron frequency f = qB/2πm</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>fréquence du générateur</source>
        <translation>generator&apos;s frequency</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>durée d&apos;un demi-tour πm/qB</source>
        <translation>duration of a half-turn πm/qB</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>vitesse à la sortie qBR/m</source>
        <translation>speed at the exit qBR/m</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>énergie cinétique à la sortie (qBR)²/2m</source>
        <translation>kinetic energy at the exit (qBR)²/2m</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>nombre de tours jusqu&apos;à la sortie</source>
        <translation>number of turns to the exit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nombre de tours avant le retour au centre</source>
        <translation>number of turns before the return to the centre</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>durée jusqu&apos;à la sortie</source>
        <translation>time to the exit</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>durée jusqu&apos;au retour au centre</source>
        <translation>time to the return to the centre</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>énergie cinétique la plus haute atteinte</source>
        <translation>highest kinetic energy reached</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>temps écoulé</source>
        <translation>elapsed time</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>rayon du demi-tour en cours</source>
        <translation>radius of the current half-turn</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>vitesse</source>
        <translation>speed</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>énergie cinétique</source>
        <translation>kinetic energy</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>À la sortie, l&apos;énergie cinétique (%1 MeV) dépasse 1 % de l&apos;énergie de masse mc² (%2 MeV) : ce modèle, non relativiste, n&apos;est plus exact. La masse apparente croît, le tour s&apos;allonge, et un vrai cyclotron se désaccorde.</source>
        <translation>At the exit, the kinetic energy (%1 MeV) exceeds 1 % of the rest energy mc² (%2 MeV): this non-relativistic model is no longer exact. The apparent mass grows, the turn lengthens, and a real cyclotron falls out of tune.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Générateur désaccordé de %1 % : la particule glisse en phase, est freinée à partir du passage n° %2, et revient au centre sans sortir.</source>
        <translation>Generator detuned by %1 %: the particle slips in phase, is slowed from crossing no. %2 on, and comes back to the centre without leaving.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Générateur désaccordé de %1 % : au dernier passage, la particule arrive %2° à côté de la crête de la tension.</source>
        <translation>Generator detuned by %1 %: at the last crossing, the particle arrives %2° off the voltage&apos;s crest.</translation>
    </message>
</context>
<context>
    <name>cyclotron::CyclotronScene</name>
    <message>
        <location filename="../cyclotron/model/CyclotronScene.cpp" line="+231"/>
        <source>u(t)</source>
        <translation>u(t)</translation>
    </message>
</context>
<context>
    <name>cyclotron::Driver</name>
    <message>
        <location filename="../cyclotron/Driver.cpp" line="+81"/>
        <source>sur « Cliquez ! » : lance la particule, ou la relance</source>
        <translation>on “Click!”: starts the particle, or starts it again</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>sur « Pause » : met l&apos;animation en pause, puis la reprend</source>
        <translation>on “Pause”: pauses the animation, then resumes it</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>la particule est sortie du cyclotron après %1 étapes</source>
        <translation>the particle has left the cyclotron after %1 steps</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>étape %1 sur 50 : à chaque traversée de l&apos;intervalle la particule gagne de la vitesse et décrit un demi-cercle plus grand</source>
        <translation>step %1 of 50: at each crossing of the gap the particle gains speed and describes a larger half-circle</translation>
    </message>
</context>
<context>
    <name>cyclotron::TForm1</name>
    <message>
        <location filename="../cyclotron/Unit1.ui" line="+9"/>
        <source> Le cyclotron                                                     Orvik</source>
        <extracomment>The blanks put Orvik at the right of the title bar: adjust them so that it stays where the French puts it.</extracomment>
        <translation> The cyclotron                                                   Orvik</translation>
    </message>
    <message>
        <location line="+62"/>
        <source> Cliquez !</source>
        <extracomment>A coloured band as wide as its text, blanks included: keep it as long as the French one.</extracomment>
        <translation> Click!     </translation>
    </message>
    <message>
        <location line="+23"/>
        <source>     Sortie </source>
        <extracomment>Leading blanks centre the word in its coloured band: keep it centred, the band as long.</extracomment>
        <translation>       Exit   </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>    Potentiels :  </source>
        <translation>    Potentials:  </translation>
    </message>
    <message>
        <location line="+11"/>
        <source> Pause  </source>
        <translation> Pause  </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Edit1</source>
        <translation>Edit1</translation>
    </message>
    <message>
        <location filename="../cyclotron/Unit1.cpp" line="+44"/>
        <source>+ Potentiels -  </source>
        <translation>+ Potentials -  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- Potentiels +  </source>
        <translation>- Potentials +  </translation>
    </message>
</context>
<context>
    <name>globerond::Driver</name>
    <message>
        <location filename="../globerond/Driver.cpp" line="+93"/>
        <source>sur le globe ou son bouton : démarre la journée du satellite, ou l&apos;arrête</source>
        <translation>on the globe or its button: starts the satellite&apos;s day, or stops it</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>temps simulé : %1 min sur une journée de 1440 min</source>
        <translation>simulated time: %1 min of a day of 1440 min</translation>
    </message>
</context>
<context>
    <name>globerond::GroundTrackModel</name>
    <message>
        <location filename="../globerond/model/GroundTrackModel.cpp" line="+53"/>
        <source>Altitude de l&apos;orbite</source>
        <translation>Altitude of the orbit</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Géostationnaire</source>
        <translation>Geostationary</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Inclinaison sur l&apos;équateur</source>
        <translation>Inclination to the equator</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Trace vue depuis</source>
        <translation>Track seen from</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>la Terre qui tourne</source>
        <translation>the turning Earth</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>les étoiles</source>
        <translation>the stars</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Station spatiale internationale (420 km, 51,6°)</source>
        <translation>International Space Station (420 km, 51.6°)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>De combien de degrés la trace de la station se décale-t-elle vers l&apos;ouest à chaque tour, et pourquoi ?</source>
        <translation>By how many degrees does the station&apos;s track shift westwards at each turn, and why?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Observation de la Terre, orbite héliosynchrone (800 km, 98°)</source>
        <translation>Earth observation, sun-synchronous orbit (800 km, 98°)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Jusqu&apos;à quelle latitude ce satellite passe-t-il, et en combien de temps fait-il un tour ?</source>
        <translation>Up to what latitude does this satellite pass, and how long does one turn take?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Satellite géostationnaire (35 786 km, 0°)</source>
        <translation>Geostationary satellite (35,786 km, 0°)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pourquoi la trace d&apos;un satellite géostationnaire se réduit-elle à un point ?</source>
        <translation>Why does the track of a geostationary satellite shrink to a point?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Satellite GPS (20 200 km, 55°)</source>
        <translation>GPS satellite (20,200 km, 55°)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Combien de tours un satellite GPS fait-il pendant que la Terre en fait un, et que fait alors sa trace ?</source>
        <translation>How many turns does a GPS satellite make while the Earth makes one, and what does its track then do?</translation>
    </message>
    <message>
        <location line="+168"/>
        <source>Temps écoulé</source>
        <translation>Elapsed time</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Période T</source>
        <translation>Period T</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vitesse</source>
        <translation>Speed</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Décalage de la trace vers l&apos;ouest à chaque tour</source>
        <translation>Westward shift of the track at each turn</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Latitude la plus haute survolée</source>
        <translation>Highest latitude flown over</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tours effectués</source>
        <translation>Turns made</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
</context>
<context>
    <name>globerond::GroundTrackScene</name>
    <message>
        <location filename="../globerond/model/GroundTrackScene.cpp" line="+153"/>
        <source>La Terre vue de l&apos;espace</source>
        <translation>The Earth seen from space</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Trace au sol</source>
        <translation>Ground track</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trace vue des étoiles (la Terre ne tourne pas)</source>
        <translation>Track seen from the stars (the Earth does not turn)</translation>
    </message>
</context>
<context>
    <name>globerond::TWorldForm</name>
    <message>
        <location filename="../globerond/World_f.ui" line="+9"/>
        <source>Satellite terrestre                                  Orvik</source>
        <extracomment>The blanks put Orvik at the right of the title bar: adjust them so that it stays where the French puts it.</extracomment>
        <translation>Earth satellite                                        Orvik</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>  Cliquez !</source>
        <translation>  Click!</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>t =   0 min </source>
        <translation>t =   0 min </translation>
    </message>
    <message>
        <location line="+16"/>
        <source> Cliquez à l&apos;intérieur du cadre pour démarrer    </source>
        <translation> Click inside the frame to start    </translation>
    </message>
    <message>
        <location filename="../globerond/World_f.cpp" line="+38"/>
        <source>&amp;Démarrer!</source>
        <translation>&amp;Start!</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>t=   0min</source>
        <translation>t=   0min</translation>
    </message>
    <message>
        <location line="+11"/>
        <source> t= %1min</source>
        <translation> t= %1min</translation>
    </message>
</context>
<context>
    <name>lanceval::TForm1</name>
    <message>
        <location filename="../lanceval/Unit1.ui" line="+9"/>
        <source>Form1</source>
        <translation>Form1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source> Choisir !</source>
        <translation> Choose!</translation>
    </message>
    <message>
        <location line="+11"/>
        <source> Chimie organique par les strucures: Didacticiels et tests    </source>
        <extracomment>A coloured band as wide as its text, blanks included: keep it as long as the French one.</extracomment>
        <translation> Organic chemistry through structures: tutorials and tests    </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>orvik@example.org    2000      </source>
        <translation>orvik@example.org    2000      </translation>
    </message>
    <message>
        <location filename="../lanceval/Unit1.cpp" line="+17"/>
        <source>chimie organique, structures|*.QUB;*.qub;</source>
        <translation>organic chemistry, structures|*.QUB;*.qub;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>chimie organique, structures|*.QUB;*.qub;*.bat;*.BAT;</source>
        <translation>organic chemistry, structures|*.QUB;*.qub;*.bat;*.BAT;</translation>
    </message>
</context>
<context>
    <name>orbites::Driver</name>
    <message>
        <location filename="../orbites/Driver.cpp" line="+83"/>
        <source>démarre l&apos;animation, ou la met en pause</source>
        <translation>starts the animation, or pauses it</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>recommence sur une fenêtre effacée</source>
        <translation>starts over on a cleared window</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>montre une ligne d&apos;explication, tant qu&apos;il dure</source>
        <translation>shows a line of explanation, while it lasts</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>allume le moteur : Δv₁ sur l&apos;orbite de parking, puis Δv₂ au passage suivant à l&apos;apogée</source>
        <translation>fires the engine: Δv₁ on the parking orbit, then Δv₂ at the next passage at the apogee</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>montre ou cache les vitesses au périgée et à l&apos;apogée</source>
        <translation>shows or hides the speeds at the perigee and at the apogee</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>le satellite est sur l&apos;orbite basse</source>
        <translation>the satellite is on the low orbit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>le satellite est sur l&apos;orbite de transfert</source>
        <translation>the satellite is on the transfer orbit</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>le satellite est sur l&apos;orbite géostationnaire</source>
        <translation>the satellite is on the geostationary orbit</translation>
    </message>
</context>
<context>
    <name>orbites::TForm1</name>
    <message>
        <location filename="../orbites/Unit1.ui" line="+9"/>
        <source>   Mise   en   orbite    géostationnaire           Orvik</source>
        <extracomment>The blanks put Orvik at the right of the title bar: adjust them so that it stays where the French puts it.</extracomment>
        <translation>   Geostationary   orbit   insertion                 Orvik</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>pôle</source>
        <translation>pole</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>  Cliquez  !  </source>
        <extracomment>A coloured band as wide as its text, blanks included: keep it as long as the French one.</extracomment>
        <translation>     Click!     </translation>
    </message>
    <message>
        <location line="+14"/>
        <source> 3 orbites :  basse,  elliptique,  géostationnaire  </source>
        <extracomment>A coloured band as wide as its text, blanks included: keep it as long as the French one.</extracomment>
        <translation> 3 orbits:    low,    elliptical,    geostationary        </translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Sur la terre, sont représentés un pôle et un autre point</source>
        <translation>On the Earth, a pole and another point are shown</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Label3</source>
        <translation>Label3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Label4</source>
        <translation>Label4</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>On a représenté un pôle et un point de l&apos;équateur</source>
        <translation>A pole and a point on the equator are shown</translation>
    </message>
</context>
<context>
    <name>orbites::TransferModel</name>
    <message>
        <location filename="../orbites/model/TransferModel.cpp" line="+65"/>
        <source>Altitude de l&apos;orbite de parking</source>
        <translation>Altitude of the parking orbit</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Allumage au périgée, Δv₁</source>
        <translation>Burn at the perigee, Δv₁</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Hohmann</source>
        <translation>Hohmann</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Allumage à l&apos;apogée, Δv₂</source>
        <translation>Burn at the apogee, Δv₂</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Altitude de l&apos;orbite visée</source>
        <translation>Altitude of the target orbit</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Géostationnaire</source>
        <translation>Geostationary</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Orbite basse de 200 km → géostationnaire (Hohmann)</source>
        <translation>Low orbit at 200 km → geostationary (Hohmann)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Quels Δv faut-il au périgée et à l&apos;apogée pour passer de 200 km à l&apos;orbite géostationnaire, et combien de temps dure le transfert ?</source>
        <translation>What Δv are needed at the perigee and at the apogee to go from 200 km to the geostationary orbit, and how long does the transfer take?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Depuis une orbite de parking plus haute (1 000 km)</source>
        <translation>From a higher parking orbit (1,000 km)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Partir de 1 000 km plutôt que de 200 km : combien de Δv le transfert demande-t-il encore, et dure-t-il plus longtemps ?</source>
        <translation>Starting from 1,000 km rather than 200 km: how much Δv does the transfer still need, and does it take longer?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Transfert manqué : Δv₁ trop faible (2 km/s)</source>
        <translation>Failed transfer: Δv₁ too small (2 km/s)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Le premier allumage ne donne que 2 km/s : jusqu&apos;à quelle altitude le satellite monte-t-il, et sur quelle orbite le second allumage le laisse-t-il ?</source>
        <translation>The first burn gives only 2 km/s: up to what altitude does the satellite climb, and on what orbit does the second burn leave it?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Freinage : retour dans l&apos;atmosphère</source>
        <translation>Braking: back into the atmosphere</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Le satellite freine de 100 m/s sur son orbite de 200 km : à quelle altitude passerait son périgée ?</source>
        <translation>The satellite brakes by 100 m/s on its 200 km orbit: at what altitude would its perigee lie?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Vitesse de libération dépassée</source>
        <translation>Escape speed exceeded</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quelle vitesse faut-il à 200 km pour échapper à la Terre, et que devient un satellite qui la dépasse ?</source>
        <translation>What speed does it take at 200 km to escape the Earth, and what becomes of a satellite that exceeds it?</translation>
    </message>
    <message>
        <location line="+285"/>
        <source>Temps écoulé</source>
        <translation>Elapsed time</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Altitude</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vitesse</source>
        <translation>Speed</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Longitude survolée</source>
        <translation>Longitude flown over</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Orbite n°</source>
        <translation>Orbit no.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Demi-grand axe a</source>
        <translation>Semi-major axis a</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Excentricité e</source>
        <translation>Eccentricity e</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Période T</source>
        <translation>Period T</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Altitude du périgée</source>
        <translation>Altitude of the perigee</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Altitude de l&apos;apogée</source>
        <translation>Altitude of the apogee</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Énergie mécanique par kilogramme, −GM/2a</source>
        <translation>Mechanical energy per kilogram, −GM/2a</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>T²/a³</source>
        <translation>T²/a³</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>4π²/GM</source>
        <translation>4π²/GM</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Δv₁ au périgée</source>
        <translation>Δv₁ at the perigee</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Δv₂ à l&apos;apogée</source>
        <translation>Δv₂ at the apogee</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Δv₁ + Δv₂</source>
        <translation>Δv₁ + Δv₂</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Durée du transfert</source>
        <translation>Transfer time</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Δv₁ du transfert de Hohmann</source>
        <translation>Δv₁ of the Hohmann transfer</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Δv₂ du transfert de Hohmann</source>
        <translation>Δv₂ of the Hohmann transfer</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Δv total du transfert de Hohmann</source>
        <translation>Total Δv of the Hohmann transfer</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Durée du transfert de Hohmann</source>
        <translation>Time of the Hohmann transfer</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Vitesse sur l&apos;orbite de parking</source>
        <translation>Speed on the parking orbit</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Vitesse de libération à l&apos;altitude de parking</source>
        <translation>Escape speed at the parking altitude</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Orbite %1 : période T</source>
        <translation>Orbit %1: period T</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Orbite %1 : demi-grand axe a</source>
        <translation>Orbit %1: semi-major axis a</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Orbite %1 : T²/a³</source>
        <translation>Orbit %1: T²/a³</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Le satellite est descendu à 100 km d&apos;altitude : il entre dans l&apos;atmosphère, dont le freinage (absent de ce modèle) le fait retomber. Le calcul s&apos;arrête là.</source>
        <translation>The satellite has come down to 100 km of altitude: it enters the atmosphere, whose drag (left out of this model) brings it down. The computation stops there.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Le satellite a dépassé la vitesse de libération : il part sur une hyperbole et ne reviendra pas. Le calcul s&apos;arrête à 400 000 km, au-delà de l&apos;orbite de la Lune, dont l&apos;attraction et celle du Soleil (absentes de ce modèle) ne sont plus négligeables.</source>
        <translation>The satellite has exceeded the escape speed: it leaves on a hyperbola and will not come back. The computation stops at 400,000 km, beyond the Moon&apos;s orbit, where the Moon&apos;s pull and the Sun&apos;s (left out of this model) are no longer negligible.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Le satellite s&apos;éloigne à plus de 400 000 km, au-delà de l&apos;orbite de la Lune, dont l&apos;attraction et celle du Soleil (absentes de ce modèle) ne sont plus négligeables : le calcul s&apos;arrête là.</source>
        <translation>The satellite goes farther than 400,000 km, beyond the Moon&apos;s orbit, where the Moon&apos;s pull and the Sun&apos;s (left out of this model) are no longer negligible: the computation stops there.</translation>
    </message>
</context>
<context>
    <name>orbites::TransferScene</name>
    <message>
        <location filename="../orbites/model/TransferScene.cpp" line="+36"/>
        <source>%1 km</source>
        <translation>%1 km</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 km/s</source>
        <translation>%1 km/s</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Allumage Δv₁ en cours</source>
        <translation>Δv₁ burn under way</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Allumer Δv₁ (A)</source>
        <translation>Fire Δv₁ (A)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Δv₂ prévu à l&apos;apogée</source>
        <translation>Δv₂ due at the apogee</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Allumer Δv₂ à l&apos;apogée (A)</source>
        <translation>Fire Δv₂ at the apogee (A)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Allumages faits</source>
        <translation>Burns done</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Le moteur donne Δv₁ sur l&apos;orbite de parking, puis Δv₂ au passage suivant à l&apos;apogée</source>
        <translation>The engine gives Δv₁ on the parking orbit, then Δv₂ at the next passage at the apogee</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Allumages automatiques</source>
        <translation>Automatic burns</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Δv₁ après un tour de l&apos;orbite de parking, Δv₂ à l&apos;apogée suivante, sans rien demander ; la course reprend du début</source>
        <translation>Δv₁ after one turn of the parking orbit, Δv₂ at the next apogee, without asking; the run starts over</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Vitesses aux apsides (V)</source>
        <translation>Speeds at the apsides (V)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>La vitesse au périgée et à l&apos;apogée de l&apos;orbite, en flèches à l&apos;échelle</source>
        <translation>The speed at the perigee and at the apogee of the orbit, as arrows to scale</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>orbite visée, %1</source>
        <translation>target orbit, %1</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Δv₁ = %1</source>
        <translation>Δv₁ = %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Δv₂ = %1</source>
        <translation>Δv₂ = %1</translation>
    </message>
</context>
<context>
    <name>physics::Model</name>
    <message>
        <location filename="../physics/src/model.cpp" line="+32"/>
        <source>préréglage inconnu « %1 »</source>
        <translation>unknown preset “%1”</translation>
    </message>
</context>
<context>
    <name>physics::Quantity</name>
    <message>
        <location filename="../physics/src/quantity.cpp" line="+140"/>
        <source>« %1 » n&apos;est pas un nombre</source>
        <translation>“%1” is not a number</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>« %1 » n&apos;est pas un pourcentage (comme 2%)</source>
        <translation>“%1” is not a percentage (such as 2%)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>« %1 » n&apos;est pas une valeur en %2 (un nombre, puis l&apos;unité avec ou sans préfixe : p n µ m c k M G)</source>
        <translation>“%1” is not a value in %2 (a number, then the unit with or without a prefix: p n µ m c k M G)</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>grandeur inconnue « %1 » : %2</source>
        <translation>unknown quantity “%1”: %2</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 = %2 hors de l&apos;intervalle permis, de %3 à %4</source>
        <translation>%1 = %2 is outside the allowed range, %3 to %4</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+16"/>
        <source>%1 : « %2 » inconnu ; au choix : %3</source>
        <translation>%1: unknown “%2”; one of: %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 : « %2 » donné deux fois</source>
        <translation>%1: “%2” given twice</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 : %2 au plus</source>
        <translation>%1: %2 at most</translation>
    </message>
</context>
<context>
    <name>platform::Classroom</name>
    <message>
        <location filename="../platform/src/classroom/classroom.cpp" line="+265"/>
        <location line="+7"/>
        <location filename="../platform/src/model/modelwindow.cpp" line="+154"/>
        <location line="+7"/>
        <source>Vitesse : %1</source>
        <translation>Speed: %1</translation>
    </message>
    <message>
        <location filename="../platform/src/classroom/picture.cpp" line="+83"/>
        <source>l&apos;image n&apos;a pas pu être faite</source>
        <translation>the picture could not be made</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Enregistrer l&apos;image</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Images PNG (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>L&apos;image n&apos;a pas été enregistrée dans « %1 » :
%2</source>
        <translation>The picture was not saved as &quot;%1&quot;:
%2</translation>
    </message>
    <message>
        <location filename="../platform/src/classroom/helpwindow.cpp" line="+68"/>
        <source>Aide : touches et options</source>
        <translation>Help: keys and options</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../platform/src/app/app.cpp" line="+51"/>
        <source>%1 : aucun affichage où ouvrir une fenêtre (DISPLAY n&apos;est pas défini) ; lancez-le depuis une session de bureau, ou dans un affichage virtuel : xvfb-run -a %1</source>
        <translation>%1: no display to open a window on (DISPLAY is not set); run it from a desktop session, or in a virtual display: xvfb-run -a %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 : l&apos;affichage « %2 » ne répond pas ; lancez-le depuis une session de bureau, ou dans un affichage virtuel : xvfb-run -a %1</source>
        <translation>%1: display &quot;%2&quot; does not answer; run it from a desktop session, or in a virtual display: xvfb-run -a %1</translation>
    </message>
</context>
<context>
    <name>platform::CommandLine</name>
    <message>
        <location filename="../platform/src/classroom/commandline.cpp" line="+113"/>
        <source>lente (× 1/4)</source>
        <translation>slow (× 1/4)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>rapide (× 2)</source>
        <translation>fast (× 2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>normale</source>
        <translation>normal</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>Touches
</source>
        <translation>Keys
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  F11            plein écran, et retour
</source>
        <translation>  F11            full screen, and back
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  Échap          quitter le plein écran
</source>
        <translation>  Esc            leave full screen
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  -   ou  F7     plus lent (vitesses : lente, normale, rapide)
</source>
        <translation>  -   or  F7     slower (speeds: slow, normal, fast)
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  +   ou  F8     plus rapide
</source>
        <translation>  +   or  F8     faster
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  Page suivante  une étape, quand l&apos;animation est en pause
</source>
        <translation>  Page Down      one step, while the animation is paused
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  Flèche droite  une étape aussi, sauf dans une zone de saisie
</source>
        <translation>  Right arrow    one step too, except in an edit box
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  Ctrl+C         copier l&apos;image de la fenêtre
</source>
        <translation>  Ctrl+C         copy the window&apos;s picture
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  Ctrl+S         enregistrer l&apos;image de la fenêtre (PNG)
</source>
        <translation>  Ctrl+S         save the window&apos;s picture (PNG)
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  F1             cette aide
</source>
        <translation>  F1             this help
</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dans la zone de saisie, - + et la flèche droite restent à la saisie : F7, F8 et Page suivante
y servent toujours ; Ctrl+C y copie le texte choisi, s&apos;il y en a un.
</source>
        <translation>In the edit box, - + and the Right arrow are for typing: F7, F8 and Page Down
still work there; Ctrl+C copies the selected text, if there is any.
</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cette zone est le compteur d&apos;étapes, réécrit à chaque étape : ses touches servent à
choisir et copier le compte, animation en pause ; ce qu&apos;on y tape ne dure pas.
</source>
        <translation>That box is the step counter, rewritten at each step: its keys are there to
select and copy the count while the animation is paused; typed text does not last.
</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Utilisation : %1 [options]
</source>
        <translation>Usage: %1 [options]
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Options
</source>
        <translation>Options
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  --zoom F              fenêtre F fois plus grande (de 1 à 4, 1.5 par exemple)
</source>
        <translation>  --zoom F              the window F times larger (from 1 to 4, 1.5 for example)
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  --fullscreen          en plein écran, pour le vidéoprojecteur
</source>
        <translation>  --fullscreen          in full screen, for the projector
</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>  --speed VITESSE       slow, normal ou fast : un quart, autant ou deux fois plus d&apos;étapes par seconde
</source>
        <translation>  --speed SPEED         slow, normal or fast: a quarter as many, as many or twice as many steps per second
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  --lang LANGUE         la langue des textes : %1 (par défaut, celle du système)
</source>
        <translation>  --lang LANGUAGE       the language of the texts: %1 (by default, the system&apos;s)
</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>  --model               le modèle, en grandeurs réelles, au lieu de la démonstration
</source>
        <translation>  --model               the model, in real quantities, instead of the demonstration
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  --set NOM=VALEUR      une grandeur du modèle, en unités SI avec préfixe (B=250mT,
                        U=20kV) ; se répète : %1
</source>
        <translation>  --set NAME=VALUE      a quantity of the model, in SI units with a prefix (B=250mT,
                        U=20kV); may be repeated: %1
</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>  --preset NOM          part d&apos;un préréglage du modèle : %1
</source>
        <translation>  --preset NAME         starts from one of the model&apos;s presets: %1
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  --csv FICHIER         calcule la course sans fenêtre et l&apos;écrit en CSV (- : la sortie)
</source>
        <translation>  --csv FILE            computes the run without a window and writes it as CSV (-: the output)
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  --readouts            calcule la course sans fenêtre et écrit ses résultats en CSV
</source>
        <translation>  --readouts            computes the run without a window and prints its results as CSV
</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>  -h, --help            cette aide
</source>
        <translation>  -h, --help            this help
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  -v, --version         la version
</source>
        <translation>  -v, --version         the version
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chaque option une fois au plus, sauf --set ; une valeur s&apos;écrit collée à son nom
(--zoom=2) ou après lui, sans blanc autour, en majuscules ou en minuscules (slow, EN).
</source>
        <translation>Each option at most once, but --set; a value is joined to its option (--zoom=2)
or follows it, with no blank around it, in capitals or small letters (slow, EN).
</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Chaque option une fois au plus ; une valeur s&apos;écrit collée à son nom (--zoom=2)
ou après lui, sans blanc autour, en majuscules ou en minuscules (slow, EN).
</source>
        <translation>Each option at most once; a value is joined to its option (--zoom=2)
or follows it, with no blank around it, in capitals or small letters (slow, EN).
</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>translator-credits</source>
        <comment>the translation&apos;s language and its translator, printed by --version</comment>
        <translation>English translation: the Orvik suite&apos;s authors</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>zoom « %1 » impossible : un nombre de 1 à 4, comme 1.5</source>
        <translation>invalid zoom &quot;%1&quot;: a number from 1 to 4, such as 1.5</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>langue « %1 » inconnue : %2</source>
        <translation>unknown language &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>vitesse « %1 » inconnue : slow, normal ou fast</source>
        <translation>unknown speed &quot;%1&quot;: slow, normal or fast</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>préréglage « %1 » inconnu : %2</source>
        <translation>unknown preset “%1”: %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>--set « %1 » : il faut NOM=VALEUR, comme B=1T</source>
        <translation>--set “%1”: NAME=VALUE is needed, such as B=1T</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>--csv attend un nom de fichier</source>
        <translation>--csv needs a file name</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>option inconnue « %1%2 »</source>
        <translation>unknown option &quot;%1%2&quot;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>l&apos;option %1 ne prend pas de valeur</source>
        <translation>option %1 takes no value</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>l&apos;option %1 attend une valeur</source>
        <translation>option %1 needs a value</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>l&apos;option %1 est donnée plusieurs fois</source>
        <translation>option %1 is given more than once</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>argument inattendu « %1 »</source>
        <translation>unexpected argument &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 : %2 (%1 --help donne la liste des options)</source>
        <translation>%1: %2 (%1 --help lists the options)</translation>
    </message>
    <message>
        <location filename="../platform/src/app/app.cpp" line="+206"/>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>le fichier « %1 » n&apos;a pas pu être écrit : %2</source>
        <translation>the file “%1” could not be written: %2</translation>
    </message>
</context>
<context>
    <name>platform::Help</name>
    <message>
        <location filename="../platform/src/classroom/help.cpp" line="+23"/>
        <source>Toucher ou clic</source>
        <translation>Tap or click</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Deux touchers rapides ou double clic</source>
        <translation>Two quick taps or double click</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Appui long ou bouton maintenu</source>
        <translation>Long press or held button</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Clic</source>
        <translation>Click</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Double clic</source>
        <translation>Double click</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bouton maintenu</source>
        <translation>Held button</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Au doigt ou à la souris</source>
        <translation>With a finger or the mouse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Souris</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Boutons de la page</source>
        <translation>The page&apos;s buttons</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Plein écran</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>la page en plein écran, et retour</source>
        <translation>the page in full screen, and back</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plus lent</source>
        <translation>Slower</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ralentit l&apos;animation : rapide, normale, lente (un quart)</source>
        <translation>slows the animation down: fast, normal, slow (a quarter)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plus vite</source>
        <translation>Faster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>l&apos;accélère : lente, normale, rapide (deux fois)</source>
        <translation>speeds it up: slow, normal, fast (twice)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Étape</source>
        <translation>Step</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+26"/>
        <source>une étape, quand l&apos;animation est en pause</source>
        <translation>one step, while the animation is paused</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>Image</source>
        <translation>Picture</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+28"/>
        <source>télécharge l&apos;image de la fenêtre (PNG)</source>
        <translation>downloads the window&apos;s picture (PNG)</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Copier</source>
        <translation>Copy</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+25"/>
        <source>copie l&apos;image de la fenêtre</source>
        <translation>copies the window&apos;s picture</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>Aide</source>
        <translation>Help</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+29"/>
        <source>montre cette aide, et la ferme</source>
        <translation>shows this help, and closes it</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Touches</source>
        <translation>Keys</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Entrée ou Espace</source>
        <translation>Enter or Space</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>démarre l&apos;animation, quand la fenêtre a le focus</source>
        <translation>starts the animation, while the window has the focus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>demande au navigateur le plein écran, et retour</source>
        <translation>asks the browser for full screen, and back</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>plein écran, et retour</source>
        <translation>full screen, and back</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Échap</source>
        <translation>Escape</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ferme cette aide, puis quitte le plein écran</source>
        <translation>closes this help, then leaves full screen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>- ou F7</source>
        <translation>- or F7</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>plus lent (vitesses : lente, normale, rapide)</source>
        <translation>slower (speeds: slow, normal, fast)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>+ ou F8</source>
        <translation>+ or F8</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>plus rapide</source>
        <translation>faster</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+71"/>
        <source>Page suivante ou Flèche droite</source>
        <translation>Page Down or Right arrow</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>enregistre l&apos;image de la fenêtre (PNG)</source>
        <translation>saves the window&apos;s picture (PNG)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Dans la zone de saisie, le compteur d&apos;étapes, - + et la flèche droite restent à la saisie : F7, F8 et Page suivante y servent toujours, et Ctrl+C y copie le texte choisi. Le compteur est réécrit à chaque étape : ses touches servent à choisir et copier le compte, l&apos;animation en pause.</source>
        <translation>In the edit box, the step counter, - + and the Right arrow stay with the typing: F7, F8 and Page Down still work there, and Ctrl+C copies the selected text. The counter is rewritten at each step: its keys are for selecting and copying the count while the animation is paused.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Options de la ligne de commande</source>
        <translation>Command-line options</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>la fenêtre F fois plus grande (de 1 à 4, 1.5 par exemple)</source>
        <translation>the window F times larger (1 to 4, 1.5 for example)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>en plein écran, pour le vidéoprojecteur</source>
        <translation>in full screen, for the projector</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--speed VITESSE</source>
        <translation>--speed SPEED</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+17"/>
        <source>la vitesse de départ : slow, normal ou fast</source>
        <translation>the starting speed: slow, normal or fast</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>--lang LANGUE</source>
        <translation>--lang LANGUAGE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>la langue des textes : %1 (par défaut, celle du système)</source>
        <translation>the language of the texts: %1 (by default, the system&apos;s)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>écrit l&apos;aide ou la version, et s&apos;arrête</source>
        <translation>prints the help or the version, and ends</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Par exemple : %1 --fullscreen --lang en</source>
        <translation>For example: %1 --fullscreen --lang en</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Options de l&apos;adresse de la page</source>
        <translation>Options in the page&apos;s address</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>les textes en anglais (?lang=fr : en français)</source>
        <translation>the texts in English (?lang=fr: in French)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>la fenêtre au plus deux fois plus grande (de 1 à 4 ; ?zoom=1 : à sa taille)</source>
        <translation>the window at most twice as large (1 to 4; ?zoom=1: at its own size)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sans la barre de boutons</source>
        <translation>without the bar of buttons</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Elles se suivent, liées par &amp; : %1.html?lang=en&amp;speed=slow</source>
        <translation>They follow one another, joined by &amp;: %1.html?lang=en&amp;speed=slow</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Fenêtre du modèle : le phénomène en unités réelles</source>
        <translation>The model window: the phenomenon in real units</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>passe de la démonstration au modèle, et retour (bouton « Démonstration »)</source>
        <translation>goes from the demonstration to the model, and back (the “Demonstration” button)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Toucher le dessin, clic, ou Espace</source>
        <translation>Tap on the drawing, click, or Space</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clic sur le dessin, ou Espace</source>
        <translation>Click on the drawing, or Space</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lance le modèle, le met en pause, le relance une fois fini</source>
        <translation>starts the model, pauses it, starts it again once over</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Glisser le doigt ou la souris sur le dessin</source>
        <translation>Drag a finger or the mouse on the drawing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Glisser sur le dessin</source>
        <translation>Drag on the drawing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>la règle : la distance entre deux points, en unités réelles, écrite sur le dessin</source>
        <translation>the ruler: the distance between two points, in real units, written on the drawing</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>une étape du modèle en pause, pour s&apos;arrêter sur un instant et mesurer</source>
        <translation>one step of the paused model, to stop at a moment and measure</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>- ou F7, + ou F8</source>
        <translation>- or F7, + or F8</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>plus lent, plus rapide : le même tracé</source>
        <translation>slower, faster: the same trace</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tab, Maj+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>passe d&apos;une commande à l&apos;autre : le dessin, les boutons, les cas du manuel, chaque grandeur</source>
        <translation>goes from one control to the next: the drawing, the buttons, the textbook cases, each quantity</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Flèches, Entrée</source>
        <translation>Arrows, Enter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>règlent le curseur ou la liste choisie ; Entrée valide une valeur tapée, refusée hors de son intervalle</source>
        <translation>move the chosen slider or list; Enter takes a typed value, refused outside its range</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>télécharge les données de la course (CSV)</source>
        <translation>downloads the run&apos;s data (CSV)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>exporte les données de la course (CSV, unités SI)</source>
        <translation>exports the run&apos;s data (CSV, SI units)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+C, Ctrl+S</source>
        <translation>Ctrl+C, Ctrl+S</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>copient ou enregistrent l&apos;image de la fenêtre du modèle</source>
        <translation>copy or save the model window&apos;s picture</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Changer une grandeur relance la course. La case « Exercice » cache les résultats qui répondent à la question du cas choisi, que le bouton « Réponse » montre. « Fond clair » vaut pour la séance.</source>
        <translation>Changing a quantity starts the run again. The “Exercise” box hides the results that answer the chosen case&apos;s question, which the “Answer” button shows. “Light background” holds for the session.</translation>
    </message>
</context>
<context>
    <name>platform::ModelWindow</name>
    <message>
        <location filename="../platform/src/model/modelwindow.cpp" line="+201"/>
        <source>Exporter les données</source>
        <translation>Export the data</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Données CSV (*.csv)</source>
        <translation>CSV data (*.csv)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Les données n&apos;ont pas été enregistrées dans « %1 » :
%2</source>
        <translation>The data was not saved in “%1”:
%2</translation>
    </message>
    <message>
        <location line="+167"/>
        <source>Fenêtre du modèle</source>
        <translation>Model window</translation>
    </message>
    <message>
        <location filename="../platform/src/model/modelwindow_controls.cpp" line="+119"/>
        <source>Étape</source>
        <translation>Step</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Une étape de l&apos;animation en pause (Page suivante)</source>
        <translation>One step of the paused animation (Page Down)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Démonstration</source>
        <translation>Demonstration</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Revient à la démonstration (M)</source>
        <translation>Back to the demonstration (M)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cas du manuel</source>
        <translation>Textbook cases</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Valeurs choisies</source>
        <translation>Values chosen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Exercice</source>
        <translation>Exercise</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cache les résultats qui répondent à la question</source>
        <translation>Hides the results that answer the question</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Réponse</source>
        <translation>Answer</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Grandeurs</source>
        <translation>Quantities</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Valeurs par défaut</source>
        <translation>Default values</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Résultats</source>
        <translation>Results</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fond clair</source>
        <translation>Light background</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>de %1 à %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1 : %2 est hors de l&apos;intervalle, de %3 à %4 ; la valeur reste %5.</source>
        <translation>%1: %2 is out of range, from %3 to %4; the value stays %5.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>parmi : %1</source>
        <translation>among: %1</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>t = %1</source>
        <translation>t = %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> — terminé</source>
        <translation> — over</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> — en pause</source>
        <translation> — paused</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Lancer</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>spectrographe::Driver</name>
    <message>
        <location filename="../spectrographe/Driver.cpp" line="+77"/>
        <source>démarre l&apos;animation, la met en pause ou la rejoue</source>
        <translation>starts the animation, pauses it or plays it again</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>efface la fenêtre</source>
        <translation>clears the window</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>les particules vont de la source vers le champ magnétique</source>
        <translation>the particles travel from the source towards the magnetic field</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>les deux particules décrivent leurs demi-cercles dans le champ B</source>
        <translation>the two particles describe their half-circles in the field B</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>les deux demi-cercles sont tracés : la particule la plus lourde décrit le plus grand</source>
        <translation>both half-circles are drawn: the heavier particle describes the larger one</translation>
    </message>
</context>
<context>
    <name>spectrographe::SpectrographModel</name>
    <message>
        <location filename="../spectrographe/model/SpectrographModel.cpp" line="+56"/>
        <source>Ions (isotopes)</source>
        <translation>Ions (isotopes)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nombre de charges z</source>
        <translation>Charge number z</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tension accélératrice U</source>
        <translation>Accelerating voltage U</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Champ magnétique B</source>
        <translation>Magnetic field B</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Filtre de vitesse</source>
        <translation>Velocity filter</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Champ électrique du filtre E</source>
        <translation>Filter&apos;s electric field E</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Champ magnétique du filtre B0</source>
        <translation>Filter&apos;s magnetic field B0</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Dispersion de l&apos;énergie (±)</source>
        <translation>Energy spread (±)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Isotopes du néon (Dempster)</source>
        <translation>Neon isotopes (Dempster)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Des ions Ne20+ et Ne22+, accélérés sous 1 kV, entrent dans un champ de 0,1 T. À quelle distance de la fente frappent-ils la plaque, et dans quel rapport sont leurs rayons ?</source>
        <translation>Ne20+ and Ne22+ ions, accelerated through 1 kV, enter a field of 0.1 T. How far from the slit do they strike the plate, and what is the ratio of their radii?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Hydrogène et deutérium</source>
        <translation>Hydrogen and deuterium</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Le deutéron est presque deux fois plus lourd que le proton. Ses impacts sont-ils deux fois plus loin de la fente ?</source>
        <translation>The deuteron is almost twice as heavy as the proton. Do its impacts lie twice as far from the slit?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Chlore avec filtre de vitesse (R ∝ m)</source>
        <translation>Chlorine with a velocity filter (R ∝ m)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Un filtre (E = 20 kV/m, B0 = 0,2 T) ne laisse passer qu&apos;une vitesse. Laquelle ? Le rapport des rayons des ions Cl35+ et Cl37+ vaut-il alors m1/m2 ou √(m1/m2) ?</source>
        <translation>A filter (E = 20 kV/m, B0 = 0.2 T) lets one speed through. Which? Is the ratio of the radii of the Cl35+ and Cl37+ ions then m1/m2 or √(m1/m2)?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Uranium 235 et 238 : séparables ? (dispersion 1 %)</source>
        <translation>Uranium 235 and 238: separable? (1 % spread)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Les ions U235+ et U238+ quittent la source avec une énergie dispersée de ±1 %. Leurs taches sur la plaque sont-elles séparées ?</source>
        <translation>U235+ and U238+ ions leave the source with energies spread by ±1 %. Are their spots on the plate apart?</translation>
    </message>
    <message>
        <location line="+192"/>
        <source>masse de l&apos;ion %1 (%2)</source>
        <translation>mass of ion %1 (%2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>énergie cinétique de l&apos;ion %1</source>
        <translation>kinetic energy of ion %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>vitesse de l&apos;ion %1</source>
        <translation>speed of ion %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>rayon de la trajectoire %1</source>
        <translation>radius of path %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>distance de l&apos;impact %1 à la fente (2R)</source>
        <translation>distance of impact %1 from the slit (2R)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>bord proche de la tache %1</source>
        <translation>near edge of spot %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>bord lointain de la tache %1</source>
        <translation>far edge of spot %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>rapport des rayons R1/R%1</source>
        <translation>ratio of the radii R1/R%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>écart entre les taches 1 et %1 (négatif : elles se recouvrent)</source>
        <translation>gap between spots 1 and %1 (negative: they overlap)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>temps écoulé depuis la fente</source>
        <translation>time since the slit</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Le filtre ne laisse passer que la vitesse v = E/B0 = %1 m/s : la tension U et la dispersion de l&apos;énergie n&apos;agissent plus sur les impacts.</source>
        <translation>The filter lets through the speed v = E/B0 = %1 m/s alone: the voltage U and the energy spread no longer act on the impacts.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Les taches de %1 et %2 se recouvrent : avec cette dispersion, ces isotopes ne sont plus séparés.</source>
        <translation>The spots of %1 and %2 overlap: with this spread, these isotopes are no longer separated.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>À %1 m/s, l&apos;énergie cinétique dépasse 1 % de l&apos;énergie de masse mc² : ce modèle, non relativiste, n&apos;est plus exact.</source>
        <translation>At %1 m/s, the kinetic energy exceeds 1 % of the rest energy mc²: this non-relativistic model is no longer exact.</translation>
    </message>
</context>
<context>
    <name>spectrographe::SpectrographScene</name>
    <message>
        <location filename="../spectrographe/model/SpectrographScene.cpp" line="+208"/>
        <source>source</source>
        <translation>source</translation>
    </message>
</context>
<context>
    <name>spectrographe::TForm1</name>
    <message>
        <location filename="../spectrographe/Unit1.ui" line="+9"/>
        <source>Particules dans un champ magnétique B                           Orvik</source>
        <extracomment>The blanks put Orvik at the right of the title bar: adjust them so that it stays where the French puts it.</extracomment>
        <translation>Particles in a magnetic field B                                            Orvik</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>  Particules différentes , de même vitesse , dans un champ  uniforme   </source>
        <translation>  Different particles, with the same velocity, in a uniform field   </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>  Champ B </source>
        <translation>  B field </translation>
    </message>
    <message>
        <location line="+8"/>
        <source> Champ nul                      Détecteur  </source>
        <extracomment>Each word stands under a part of the drawing: adjust the blanks so that the second word starts where the French one does.</extracomment>
        <translation> Zero field                        Detector  </translation>
    </message>
    <message>
        <location line="+23"/>
        <source> Source </source>
        <translation> Source </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Marche - arrêt : cliquez !</source>
        <translation>Click to start or stop</translation>
    </message>
</context>
</TS>
