-- The sentence-building stages' mastery without counting the stage's sentences.
--
-- A guided sentence-building session reads its stage's mastery when it starts and after
-- every answer that may pass it, and a pass is recorded only when the mastery shows it:
-- each counted the sentences of the stage's level that pass its filters, by structure, a
-- read of the whole level that grows with the content (10 ms at 100,000 sentences).
--
-- Now the sentences of every stage are counted by structure once, in
-- ic.cumle_asama_havuzlari, and kept current by triggers: a statement on the sentences adds
-- the rows it writes and takes away those it removes or rewrites (one upsert per statement,
-- from its transition tables); a stage written anew is counted again. The mastery reads a
-- stage's few counts and the learner's rows of those structures: the same figures, a read
-- that stays the same whatever the amount of content.

-- Whether a sentence (its filtered columns) belongs to a stage's pool: its level, its number of words, its
-- structure and tense where the stage names some, none of the stage's blacklisted extras
-- letters and constructions (as the mastery counted them before). Without a set clause, so
-- that it is inlined into the statements that join with it (names qualified, operators and
-- functions of pg_catalog only).
create or replace function ic.cumle_asamaya_uyar(a public.cumle_asamalari, p_duzey text, p_kelime_sayisi integer,
                                                 p_struktur smallint, p_tempus smallint, p_extras text,
                                                 p_yapilar text[])
returns boolean
language sql immutable as $$
  select p_duzey = a.seviye
     and p_kelime_sayisi between a.kelime_sayisi_min and a.kelime_sayisi_max
     and (cardinality(a.strukturler) = 0 or ic.struktur_kodu(p_struktur) = any(a.strukturler))
     and (cardinality(a.tempuslar) = 0 or p_tempus = any(a.tempuslar))
     and translate(p_extras, array_to_string(a.extras_blacklist, ''), '') = p_extras
     and not (p_yapilar && a.yapilar_blacklist)
$$;

create table ic.cumle_asama_havuzlari (
  asama_id integer not null,
  -- the structure's code ("AS" .. "K2"); '' for sentences without a structure
  kod text not null,
  -- 0 once the last sentence of the structure left the stage (no check: an update's upsert
  -- proposes the difference, which may be below 0, before it meets the row it adds to)
  sayi integer not null,
  primary key (asama_id, kod)
);

-- Content: readable by the learners' procedures, written only by the owner's triggers.
alter table ic.cumle_asama_havuzlari enable row level security;
create policy cumle_asama_havuzlari_okuma on ic.cumle_asama_havuzlari for select to authenticated using (true);
revoke all on ic.cumle_asama_havuzlari from public, anon, authenticated;
grant select on ic.cumle_asama_havuzlari to authenticated;

-- After a statement on the sentences: the rows it wrote are added to the stages they
-- belong to, the rows it removed (an update's old rows) taken away, in one statement.
create or replace function ic.cumle_asama_havuzlarini_guncelle() returns trigger
language plpgsql set search_path = pg_catalog, public as $$
begin
  if tg_op = 'TRUNCATE' then
    delete from ic.cumle_asama_havuzlari;
  elsif tg_op = 'INSERT' then
    insert into ic.cumle_asama_havuzlari as h (asama_id, kod, sayi)
      select a.asama_id, coalesce(ic.struktur_kodu(y.struktur), ''), count(*)::integer
      from yeni y
      join cumle_asamalari a
        on ic.cumle_asamaya_uyar(a, y."Duzey", y.kelime_sayisi, y.struktur, y.tempus, y.extras, y.yapilar)
      group by 1, 2
    on conflict (asama_id, kod) do update set sayi = h.sayi + excluded.sayi;
  elsif tg_op = 'DELETE' then
    update ic.cumle_asama_havuzlari h set sayi = h.sayi - d.n
    from (select a.asama_id, coalesce(ic.struktur_kodu(e.struktur), '') as kod, count(*)::integer as n
          from eski e
          join cumle_asamalari a
            on ic.cumle_asamaya_uyar(a, e."Duzey", e.kelime_sayisi, e.struktur, e.tempus, e.extras, e.yapilar)
          group by 1, 2) d
    where h.asama_id = d.asama_id and h.kod = d.kod;
  else
    insert into ic.cumle_asama_havuzlari as h (asama_id, kod, sayi)
      select a.asama_id, coalesce(ic.struktur_kodu(d.struktur), ''), sum(d.fark)::integer
      from (select y."Duzey", y.kelime_sayisi, y.struktur, y.tempus, y.extras, y.yapilar, 1 as fark from yeni y
            union all
            select e."Duzey", e.kelime_sayisi, e.struktur, e.tempus, e.extras, e.yapilar, -1 from eski e) d
      join cumle_asamalari a
        on ic.cumle_asamaya_uyar(a, d."Duzey", d.kelime_sayisi, d.struktur, d.tempus, d.extras, d.yapilar)
      group by 1, 2
    on conflict (asama_id, kod) do update set sayi = h.sayi + excluded.sayi;
  end if;
  return null;
end
$$;

create trigger cumle_asama_havuzu_ekle after insert on public."AlmancaCumlelerTablo"
  referencing new table as yeni for each statement execute function ic.cumle_asama_havuzlarini_guncelle();
create trigger cumle_asama_havuzu_guncelle after update on public."AlmancaCumlelerTablo"
  referencing old table as eski new table as yeni for each statement
  execute function ic.cumle_asama_havuzlarini_guncelle();
create trigger cumle_asama_havuzu_sil after delete on public."AlmancaCumlelerTablo"
  referencing old table as eski for each statement execute function ic.cumle_asama_havuzlarini_guncelle();
create trigger cumle_asama_havuzu_bosalt after truncate on public."AlmancaCumlelerTablo"
  for each statement execute function ic.cumle_asama_havuzlarini_guncelle();

-- A stage written, renumbered or deleted: its counts made afresh (stages are few and
-- change only with the content).
create or replace function ic.cumle_asama_havuzunu_yenile() returns trigger
language plpgsql set search_path = pg_catalog, public as $$
begin
  if tg_op in ('UPDATE', 'DELETE') then
    delete from ic.cumle_asama_havuzlari h where h.asama_id = old.asama_id;
  end if;
  if tg_op in ('INSERT', 'UPDATE') then
    delete from ic.cumle_asama_havuzlari h where h.asama_id = new.asama_id;
    insert into ic.cumle_asama_havuzlari (asama_id, kod, sayi)
      select new.asama_id, coalesce(ic.struktur_kodu(c.struktur), ''), count(*)::integer
      from "AlmancaCumlelerTablo" c
      where c."Duzey" = new.seviye
        and ic.cumle_asamaya_uyar(new, c."Duzey", c.kelime_sayisi, c.struktur, c.tempus, c.extras, c.yapilar)
      group by 2;
  end if;
  return null;
end
$$;

create trigger cumle_asama_havuzu after insert or update or delete on public.cumle_asamalari
  for each row execute function ic.cumle_asama_havuzunu_yenile();

insert into ic.cumle_asama_havuzlari (asama_id, kod, sayi)
  select a.asama_id, coalesce(ic.struktur_kodu(c.struktur), ''), count(*)::integer
  from public.cumle_asamalari a
  join public."AlmancaCumlelerTablo" c
    on ic.cumle_asamaya_uyar(a, c."Duzey", c.kelime_sayisi, c.struktur, c.tempus, c.extras, c.yapilar)
  group by 1, 2;

create or replace function ic.cumle_asama_mastery(p_uid uuid, p_asama_id integer)
returns table (havuz_toplam integer, ustalasildi integer, ustalasildi_yuzde double precision,
               gecis_yuzdesi integer, gecis_basari boolean)
language plpgsql stable set search_path = pg_catalog, public as $$
declare
  v_gecis integer;
  v_havuz integer;
  v_toplamlar integer[];
  v_ortlar double precision[];
begin
  select a.gecis_yuzdesi into v_gecis from cumle_asamalari a where a.asama_id = p_asama_id;
  if not found then
    return;
  end if;
  select (select sum(h.sayi)::integer from ic.cumle_asama_havuzlari h where h.asama_id = p_asama_id and h.sayi > 0),
         array_agg(coalesce(s.soru_toplam, 0)), array_agg(coalesce(s.soru_ort, 0))
    into v_havuz, v_toplamlar, v_ortlar
  from ic.cumle_asama_havuzlari h
  left join user_stat_cumle_struktur s on s.user_id = p_uid and s.struktur = h.kod
  where h.asama_id = p_asama_id and h.sayi > 0 and h.kod <> '';
  return query select * from ic.asama_mastery_hesapla(v_toplamlar, v_ortlar, v_havuz, v_gecis);
end
$$;

revoke all on function ic.cumle_asamaya_uyar(public.cumle_asamalari, text, integer, smallint, smallint, text, text[]),
  ic.cumle_asama_havuzlarini_guncelle(), ic.cumle_asama_havuzunu_yenile()
  from public, anon, authenticated;
