<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>QFileDialog</name>
    <message>
        <location filename="../platform/src/singlefiledialog.h" line="+56"/>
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
    <name>platform::Classroom</name>
    <message>
        <location filename="../platform/src/commandline.cpp" line="+116"/>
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
        <location line="+6"/>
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
        <location line="+9"/>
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
        <location line="+2"/>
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
        <location line="+1"/>
        <source>Chaque option une fois au plus ; une valeur s&apos;écrit collée à son nom (--zoom=2)
ou après lui, sans blanc autour, en majuscules ou en minuscules (slow, EN).
</source>
        <translation>Each option at most once; a value is joined to its option (--zoom=2)
or follows it, with no blank around it, in capitals or small letters (slow, EN).
</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>%1 : %2 (%1 --help donne la liste des options)</source>
        <translation>%1: %2 (%1 --help lists the options)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>option inconnue « %1%2 »</source>
        <translation>unknown option &quot;%1%2&quot;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>l&apos;option %1 ne prend pas de valeur</source>
        <translation>option %1 takes no value</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>l&apos;option %1 attend une valeur</source>
        <translation>option %1 needs a value</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>l&apos;option %1 est donnée plusieurs fois</source>
        <translation>option %1 is given more than once</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>translator-credits</source>
        <comment>the translation&apos;s language and its translator, printed by --version</comment>
        <translation>English translation: the Orvik suite&apos;s authors</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>argument inattendu « %1 »</source>
        <translation>unexpected argument &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>zoom « %1 » impossible : un nombre de 1 à 4, comme 1.5</source>
        <translation>invalid zoom &quot;%1&quot;: a number from 1 to 4, such as 1.5</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>langue « %1 » inconnue : %2</source>
        <translation>unknown language &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>vitesse « %1 » inconnue : slow, normal ou fast</source>
        <translation>unknown speed &quot;%1&quot;: slow, normal or fast</translation>
    </message>
    <message>
        <location filename="../platform/src/classroom.cpp" line="+232"/>
        <location line="+7"/>
        <source>Vitesse : %1</source>
        <translation>Speed: %1</translation>
    </message>
    <message>
        <location filename="../platform/src/picture.cpp" line="+59"/>
        <source>l&apos;image n&apos;a pas pu être faite</source>
        <translation>the picture could not be made</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+28"/>
        <source>Enregistrer l&apos;image</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Images PNG (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>L&apos;image n&apos;a pas été enregistrée dans « %1 » :
%2</source>
        <translation>The picture was not saved as &quot;%1&quot;:
%2</translation>
    </message>
    <message>
        <location filename="../platform/src/classroom.cpp" line="+50"/>
        <source>Aide : touches et options</source>
        <translation>Help: keys and options</translation>
    </message>
    <message>
        <location filename="../platform/src/app.cpp" line="+42"/>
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
